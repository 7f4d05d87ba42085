#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <X11/Xlib.h>

#include <string>

#include "QtTestApplication.h"
#include "app/toast/ToastModel.h"
#include "support/XvfbDisplay.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/tray/StatusChip.h"
#include "ui/toast/ToastWindow.h"

using namespace bexo;

namespace {

// A window is cut to its rounded shape: its corner pixels are out, its
// middle and the middle of each edge in.
::testing::AssertionResult cutToRoundedCorners(const QWidget& window, bool topCorners = true)
{
    const QRegion mask = window.mask();
    if (mask.isEmpty()) return ::testing::AssertionFailure() << "no mask";
    const QRect r = window.rect();
    const QPoint in[] = { r.center(), QPoint(r.center().x(), r.bottom()), QPoint(r.left(), r.center().y()),
        QPoint(r.right(), r.center().y()) };
    for (const QPoint p : in)
        if (!mask.contains(p)) return ::testing::AssertionFailure() << "cut at " << p.x() << "," << p.y();
    std::vector<QPoint> out { r.bottomLeft(), r.bottomRight() };
    if (topCorners) out.insert(out.end(), { r.topLeft(), r.topRight() });
    for (const QPoint p : out)
        if (mask.contains(p)) return ::testing::AssertionFailure() << "corner kept at " << p.x() << "," << p.y();
    return ::testing::AssertionSuccess();
}

template <class Done> bool waitFor(Done done, int ms = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(RoundedWindowMask, WithoutACompositorEveryRoundedWindowIsCutToItsShape)
{
    bexo::testing::AppScope scope;
    ASSERT_FALSE(CompositorWatch::instance().compositing()) << "nothing composites offscreen";
    PopoverWindow popover;
    popover.resize(360, 420);
    popover.show();
    EXPECT_TRUE(cutToRoundedCorners(popover));
    // The confirm step's width, and the panel's animated resizes.
    popover.resize(272, 300);
    EXPECT_TRUE(cutToRoundedCorners(popover));
    EXPECT_FALSE(popover.mask().contains(QPoint(300, 150)));

    StatusChip chip;
    chip.show();
    // It hangs from the top edge: only its lower corners are round.
    EXPECT_TRUE(cutToRoundedCorners(chip, false));
    EXPECT_TRUE(chip.mask().contains(QPoint(0, 0)));

    ToastModel model;
    model.title = "Timer started";
    model.reduce = true;
    model.visible = true;
    ToastWindow toast(model);
    toast.present({ 10, 10, 300, 64 });
    toast.setProgress(1);
    EXPECT_FALSE(toast.mask().isEmpty());
    EXPECT_FALSE(toast.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(toast.mask().contains(QPoint(150, 20)));
}

TEST(RoundedWindowMask, TheCutFollowsACompositorThatStartsAndStops)
{
    bexo::testing::XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    PopoverWindow popover;
    popover.resize(360, 420);
    popover.show();
    ASSERT_FALSE(CompositorWatch::instance().compositing());
    EXPECT_TRUE(cutToRoundedCorners(popover));

    // A compositor takes the screen's manager selection...
    Display* other = XOpenDisplay(x.display().c_str());
    ASSERT_NE(other, nullptr);
    const Window owner = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(other));
    XSetSelectionOwner(other, XInternAtom(other, name.c_str(), False), owner, CurrentTime);
    XSync(other, False);
    ASSERT_TRUE(waitFor([] { return CompositorWatch::instance().compositing(); })) << "the start was not seen";
    EXPECT_TRUE(popover.mask().isEmpty()) << "the translucent popover shows its own soft edge";

    // ... and goes.
    XCloseDisplay(other);
    ASSERT_TRUE(waitFor([] { return !CompositorWatch::instance().compositing(); })) << "the stop was not seen";
    EXPECT_TRUE(cutToRoundedCorners(popover));
}

// Without a compositor a cut window's soft edge is drawn over what the
// desktop shows beside it: each pixel inside the cut takes the nearest
// colour outside it on its row, so the edge blends as a translucent one.
TEST(RoundedWindowMask, ACutWindowsEdgeTakesTheDesktopBesideIt)
{
    const QSizeF size(60, 20);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(QPointF(0, 0), size), 10, 10);
    const QRegion mask = RoundedWindowMask::regionOf(capsule);
    // What the screen shows one point around the window: the desktop (red
    // on the left half, blue on the right) outside the cut, the window's
    // own pixels (black) inside.
    QImage under(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < under.height(); ++y)
        for (int x = 0; x < under.width(); ++x)
            under.setPixelColor(x, y,
                mask.contains(QPoint(x - 1, y - 1)) ? QColor(Qt::black)
                    : x < 31                           ? QColor(Qt::red)
                                                       : QColor(Qt::blue));
    const QImage backdrop = RoundedWindowMask::edgeBackdrop(under, mask);
    ASSERT_EQ(backdrop.size(), size.toSize());
    EXPECT_EQ(backdrop.pixelColor(3, 3), QColor(Qt::red)) << "the left end takes the desktop on its left";
    EXPECT_EQ(backdrop.pixelColor(56, 3), QColor(Qt::blue)) << "the right end the desktop on its right";
    EXPECT_EQ(backdrop.pixelColor(0, 10), QColor(Qt::red)) << "the middle of an end, the desktop beside the window";

    // Painted over it, the capsule's edge pixels mix its fill with the
    // desktop's colour, never with black.
    QImage painted = backdrop;
    QPainter p(&painted);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(capsule, QColor(Qt::white));
    p.end();
    int mixed = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < 10; ++x)
            if (mask.contains(QPoint(x, y))) {
                const QColor c = painted.pixelColor(x, y);
                EXPECT_GE(c.red(), 250) << x << "," << y;
                if (c.green() < 250) ++mixed;
            }
    EXPECT_GT(mixed, 0) << "the edge is soft";
}
