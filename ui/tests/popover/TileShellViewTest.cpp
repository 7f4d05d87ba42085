#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QRegion>

#include "QtTestApplication.h"
#include "ui/popover/TileShellView.h"

using namespace bexo;

namespace {

struct TileShellViewTest : bexo::testing::QtApplicationTest { };

QImage rendered(TileShellView& tile, const QRegion& region)
{
    QImage image(tile.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The region is drawn at the offset given: at its own place.
    tile.render(&image, region.boundingRect().topLeft(), region);
    return image;
}

// Under a new second of the running card's clock the popover's tile repaints
// a small band: there it fills paper without laying its outline, and shows
// what a whole paint shows; a repaint over the border or a corner draws the
// outline as before.
TEST_F(TileShellViewTest, ARepaintInsideTheTileShowsWhatAWholePaintShows)
{
    TileShellView tile;
    tile.resize(360, 411);
    const QImage whole = rendered(tile, QRegion(tile.rect()));
    struct Case {
        QRect area;
        bool interior;
    };
    const Case cases[] = {
        { QRect(230, 90, 70, 70), true }, // the clock's last cells
        { QRect(3, 40, 100, 20), true }, // clear of the left border
        { QRect(1, 40, 100, 20), false }, // on the border's antialiasing
        { QRect(4, 4, 20, 20), false }, // in the top left corner
        { QRect(340, 395, 20, 16), false }, // the bottom right corner
        { QRect(100, 405, 50, 6), false }, // across the bottom border
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileShellView::interiorContains(tile.size(), c.area), c.interior) << c.area.x() << "," << c.area.y() << " " << c.area.width() << "x" << c.area.height();
        const QImage part = rendered(tile, QRegion(c.area));
        for (int y = c.area.top(); y <= c.area.bottom(); ++y)
            for (int x = c.area.left(); x <= c.area.right(); ++x)
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y))
                    << "pixel " << x << "," << y << " of a repaint at " << c.area.x() << "," << c.area.y();
    }
    EXPECT_FALSE(TileShellView::interiorContains(tile.size(), QRect())) << "nothing to repaint";
}

} // namespace
