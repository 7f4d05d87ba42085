// The timer cards' gallery draws every sheet it writes.

#include <gtest/gtest.h>

#include <QImage>

#include "QtTestApplication.h"
#include "core/design/DesignTokens.h"
#include "devtools/shots/gallery/CardsGallery.h"

using namespace bexo;
using namespace bexo::testing;

namespace {
struct CardsGalleryTest : QtApplicationTest { };
} // namespace

// Three sheets in two appearances make six images.
TEST_F(CardsGalleryTest, DrawsEverySheetInBothAppearances)
{
    for (auto sheet : { CardsGallery::Sheet::live, CardsGallery::Sheet::hero, CardsGallery::Sheet::rows })
        for (auto appearance : { Appearance::light, Appearance::dark }) {
            const QImage image = CardsGallery::render(sheet, appearance, "en", 1);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), 360);
            // QColor::rgb() has 0xFF in its top byte. The mask drops it, so 0xFF102030 would
            // compare as 0x102030 with the swatch's hex value. Pixel (2, 2) is near the corner,
            // where the background is expected.
            EXPECT_EQ(
                image.pixelColor(2, 2).rgb() & 0xFFFFFF, DesignTokens::Swatches::paper.hex(appearance == Appearance::dark));
        }
}
