// The panel host's copy of the status icon: drawn when a host reads it,
// once per picture, at the sizes panels copy.

#include <gtest/gtest.h>

#include <QDBusConnection>

#include "QtTestApplication.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/TrayIconRing.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// gtest makes a new fixture for each test, so the item's render count starts afresh.
struct StatusNotifierItemTest : QtApplicationTest {
    // No bus: the item only keeps its picture.
    StatusNotifierItem item { QDBusConnection(QStringLiteral("bexo-no-bus")) };

    // Progress is the one thing that varies, so two rings with different values differ in their
    // picture and nothing else.
    static QIcon ring(double progress)
    {
        TrayIconImage image;
        image.morph = 1;
        image.progress = progress;
        image.tint = 0xEE8A74;
        return TrayIconRing::icon(image);
    }
};

} // namespace

TEST_F(StatusNotifierItemTest, APictureIsDrawnOnceWhenAHostReadsItAndNeverWhenNoneDoes)
{
    int told = 0;
    QObject::connect(&item, &StatusNotifierItem::newIcon, [&told] { ++told; });
    // Three pictures are set with no read in between: the signal goes out for each, but the
    // drawing is left until someone asks.
    for (const double progress : { 0.9, 0.8, 0.7 }) item.setIcon(ring(progress));
    EXPECT_EQ(told, 3) << "each picture is told to the host";
    EXPECT_EQ(item.iconRenders(), 0) << "no host read them";

    const StatusIconPixmaps first = item.pixmaps();
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first.front().width, 16);
    EXPECT_EQ(first.back().width, 64);
    // Four bytes a pixel, so the 64-pixel picture takes 64 × 64 × 4 = 16384 bytes.
    EXPECT_EQ(first.back().bytes.size(), 64 * 64 * 4);
    item.pixmaps();
    // The count is per picture, not per size: one render covers the six sizes, and the second read
    // adds none.
    EXPECT_EQ(item.iconRenders(), 1) << "a second read copies the same picture";

    item.setIcon(ring(0.2));
    const StatusIconPixmaps next = item.pixmaps();
    EXPECT_EQ(item.iconRenders(), 2);
    // `first` is held by value, so it still has the old bytes after the redraw.
    EXPECT_NE(next.back().bytes, first.back().bytes) << "the host reads the new picture, not the last drawn";
}

TEST_F(StatusNotifierItemTest, ATooltipAndItsAccessibleTextAreToldInOneSignalAndOnlyWhenNew)
{
    int told = 0;
    QObject::connect(&item, &StatusNotifierItem::newToolTip, [&told] { ++told; });
    // The text and the accessible text both change in this call, so a signal per field would make
    // the count at least 2.
    item.setToolTip("Bexo", "Bexo 4:59", "Bexo 4:59");
    EXPECT_EQ(told, 1) << "one message a second on the bus, not one per field";
    EXPECT_EQ(item.toolTip().text, "Bexo 4:59");
    EXPECT_EQ(item.accessibleDescription(), "Bexo 4:59");
    item.setToolTip("Bexo", "Bexo 4:59", "Bexo 4:59");
    EXPECT_EQ(told, 1) << "nothing new, nothing told";
    item.setToolTip("Bexo", "Bexo 4:59", "Bexo, 4 minutes 59 seconds");
    EXPECT_EQ(told, 2) << "a new accessible text alone is told";
    EXPECT_EQ(item.accessibleDescription(), "Bexo, 4 minutes 59 seconds");
}
