#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainterPath>
#include <X11/Xlib.h>

#include <string>

#include "QtTestApplication.h"
#include "app/toast/ToastModel.h"
#include "support/XvfbDisplay.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/popover/ChromePanel.h"
#include "ui/statusbar/StatusChip.h"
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
    ChromePanel popover;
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
    int argc = 0;
    QApplication qt(argc, nullptr);
    ChromePanel popover;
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
