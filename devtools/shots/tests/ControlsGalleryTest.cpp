#include <cstdlib>

#include <gtest/gtest.h>

#include "controls/KitTestSupport.h"
#include "devtools/shots/gallery/ControlsGallery.h"

using namespace bexo;

// Renders the whole kit in both appearances; with BEXO_GALLERY_DIR set the
// images are also written there for looking at them.
TEST(ControlsGalleryTest, RendersEveryControlInBothAppearances)
{
    test::KitApp app;
    for (auto appearance : { Appearance::light, Appearance::dark }) {
        const QImage image = ControlsGallery::render(appearance, 1);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 380);
        EXPECT_GT(image.height(), 1000);
        // The page is painted in the appearance's paper colour.
        const QColor corner = image.pixelColor(2, 2);
        EXPECT_EQ(corner.rgb() & 0xFFFFFF, DesignTokens::Swatches::paper.hex(appearance == Appearance::dark));
    }
    const char* dir = std::getenv("BEXO_GALLERY_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(ControlsGallery::writeAll(dir));
}
