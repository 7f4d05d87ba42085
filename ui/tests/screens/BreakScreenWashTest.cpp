// A break screen on a real X server: the server fills the wash, the app's
// windows cover only its texts and buttons and its mascot, and together
// they show what the one drawing of the whole screen shows.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "QtTestApplication.h"
#include "app/reminders/BreakScreenCopy.h"
#include "support/XvfbDisplay.h"
#include "ui/screens/BreakScreenView.h"
#include "ui/screens/DesktopBreakScreenPanels.h"

using namespace bexo;

namespace {

// A window as the X server's other clients see it.
struct WindowState {
    // True for any state but unmapped, so a mapped window under an unmapped parent counts too.
    bool mapped = false;
    // The window manager leaves such a window alone: it neither places it nor gives it a frame.
    bool overrideRedirect = false;
};

// The screen as the X server's other clients see it.
class Onlooker {
public:
    // Opens a connection apart from Qt's, so the answers are the server's state and not what Qt
    // believes. xcb_connect() returns an object even when it fails, which is why ready() has to be
    // asked before anything else; the root stays 0 in that case.
    explicit Onlooker(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr), xcb_disconnect)
    {
        if (ready()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }
    bool ready() const { return !xcb_connection_has_error(connection_.get()); }
    // The screen's pixels in `area`, without alpha, row by row.
    std::optional<std::vector<std::uint32_t>> pixels(const QRect& area)
    {
        // Reading the root window gives what is on the screen, with the windows above it included.
        // The server refuses an area that reaches past the screen, and the reply is then null.
        xcb_connection_t* c = connection_.get();
        // xcb hands over replies allocated with malloc, so the caller releases them with free().
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, std::int16_t(area.x()), std::int16_t(area.y()),
                    std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
                nullptr),
            std::free);
        const std::size_t count = std::size_t(area.width()) * std::size_t(area.height());
        // Four bytes are needed for each pixel: 4 for a single one, 6,400,000 for a screen of 1600
        // by 1000. A shorter reply would make the copy below read past its end.
        if (!image || std::size_t(xcb_get_image_data_length(image.get())) < count * 4) return std::nullopt;
        std::vector<std::uint32_t> out(count);
        std::memcpy(out.data(), xcb_get_image_data(image.get()), count * 4);
        // At depth 24 the top byte carries no colour. Clearing it lets the values compare equal to
        // those from rgbOf().
        for (auto& pixel : out) pixel &= 0xFFFFFF;
        return out;
    }
    WindowState state(xcb_window_t window)
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), std::free);
        // A window the server doesn't know gives no reply and reads as unmapped, so a false
        // `mapped` can also mean that it is gone.
        if (!attributes) return {};
        return { attributes->map_state != XCB_MAP_STATE_UNMAPPED, attributes->override_redirect != 0 };
    }
    // The root's children, bottom first.
    std::vector<xcb_window_t> stacking()
    {
        xcb_connection_t* c = connection_.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root_), nullptr), std::free);
        if (!tree) return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        // The children lie inside the reply, so they are copied out before it is freed on return.
        return { children, children + xcb_query_tree_children_length(tree.get()) };
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
};

// Polls with the event loop running, since Qt shows, paints and animates its windows from there.
// Callers may pass a condition that asks the server anew each time, as its answer can lag behind
// Qt's.
template <class Done> bool waitFor(Done done, int ms = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Lays an image out as Onlooker::pixels() does, row by row from the top left with the top byte
// cleared, so that two pictures compare index by index. In a picture 1600 wide, pixel (40, 40) is
// at 40 * 1600 + 40 = 64040.
std::vector<std::uint32_t> rgbOf(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> out;
    out.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) out.push_back(line[x] & 0xFFFFFF);
    }
    return out;
}

} // namespace

TEST(BreakScreenWash, TheServerFillsTheWashAndTheAppsBoxesOverItShowTheSamePicture)
{
    bexo::testing::XvfbDisplay x(30, { "1600x1000x24" });
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    Onlooker screen(x.display());
    ASSERT_TRUE(screen.ready());

    BreakScreenContent content;
    content.phase = PomodoroPhase::shortBreak;
    content.line = BreakScreenCopy::line(PomodoroPhase::shortBreak);
    content.nextLabel = BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 25, 5, 15);
    content.moreTime = BreakScreenCopy::moreTime(PomodoroPhase::shortBreak);
    content.timeLeft = BreakScreenCopy::timeLeft(300);
    content.showsBexo = true;
    content.moodLine = "Nice focus.";
    int continued = 0;
    // Bypass stacking splits the screen into a wash window and small windows over it; the managed
    // stacking of the next test uses a single window.
    DesktopBreakScreenPanels panels(nullptr, DesktopBreakScreenPanels::Stacking::bypass);
    panels.events.continueTapped = [&] { ++continued; };
    panels.showBreak(content);
    ASSERT_EQ(panels.windows().size(), 1u);
    ASSERT_EQ(panels.washes().size(), 1u);
    QWidget* panel = panels.windows().front();
    QWindow* wash = panels.washes().front();
    auto* view = panel->findChild<BreakScreenView*>();
    ASSERT_TRUE(view);
    EXPECT_EQ(wash->geometry(), QRect(0, 0, 1600, 1000));
    EXPECT_EQ(view->size(), QSize(1600, 1000)) << "the view still spans the screen";
    const std::vector<QRect> boxes = view->inkedBoxes();
    ASSERT_EQ(boxes.size(), 2u) << "the text column and the mascot apart";
    EXPECT_EQ(panel->geometry(), boxes[0]) << "the app's window is the box of its texts and buttons";
    // The view is larger than the window that holds it and is shifted back by the window's
    // position, so its coordinates match the screen's. With the window at (500, 300) the view
    // would start at (-500, -300), and its point (600, 400) would still show at (600, 400) on the
    // screen.
    EXPECT_EQ(view->mapTo(panel, QPoint(0, 0)), -panel->geometry().topLeft());
    std::vector<QWidget*> mascots;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Bexo mascot")) mascots.push_back(w);
    ASSERT_EQ(mascots.size(), 1u);
    EXPECT_EQ(mascots.front()->geometry(), boxes[1]) << "the mascot's window is the box of its travel";
    // Taken while the mascot's window exists. It turns null when the window is deleted, so the end
    // of the test can ask without touching a dangling pointer.
    const QPointer<QWidget> mascotGone(mascots.front());
    // A screen reader meets the break screen once: the mascot's copy is no
    // object of the application's own, named or not.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_TRUE(application);
    std::vector<QObject*> shownToReaders;
    for (int i = 0; i < application->childCount(); ++i)
        if (QAccessibleInterface* child = application->child(i)) shownToReaders.push_back(child->object());
    EXPECT_NE(std::find(shownToReaders.begin(), shownToReaders.end(), panel), shownToReaders.end());
    EXPECT_EQ(std::find(shownToReaders.begin(), shownToReaders.end(), mascots.front()), shownToReaders.end())
        << "the mascot's copy shows to a screen reader as a window of its own";
    // The colour probe and the clicks below use this point, so it has to be clear of texts,
    // buttons and mascot.
    EXPECT_FALSE(view->inkedArea().contains(QPoint(40, 40)));

    // The wash comes from the server, under the screen's window.
    const std::uint32_t washColour = view->wash().rgb() & 0xFFFFFF;
    EXPECT_TRUE(waitFor([&] {
        const auto corner = screen.pixels(QRect(40, 40, 1, 1));
        return corner && corner->front() == washColour;
    })) << "no wash on screen";
    // Windows that bypass the window manager stay direct children of the root, so their own ids
    // are found in this list, and a smaller index means further down.
    const auto order = screen.stacking();
    const auto below = std::find(order.begin(), order.end(), xcb_window_t(wash->winId()));
    const auto above = std::find(order.begin(), order.end(), xcb_window_t(panel->winId()));
    ASSERT_NE(below, order.end());
    ASSERT_NE(above, order.end());
    EXPECT_LT(below, above) << "the wash lies under the screen's window";

    // Once the rise has ended, the screen shows the whole drawing, pixel for pixel.
    QTest::qWait(ScreenRise::durationMs + 50);
    // The reference is the view drawn in full, including the parts its window cuts off. It is
    // taken after the rise, as a picture from the middle of the motion would never match the
    // resting screen.
    const std::vector<std::uint32_t> drawn = rgbOf(view->grab().toImage());
    std::size_t differing = 0;
    const bool same = waitFor([&] {
        const auto shown = screen.pixels(QRect(0, 0, 1600, 1000));
        if (!shown || shown->size() != drawn.size()) return false;
        // Reset on each try, so the message below gives the count of the last comparison and not a
        // sum of them all.
        differing = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if ((*shown)[i] != drawn[i]) ++differing;
        return differing == 0;
    });
    // On a failure, gathers the box around the differing pixels from a fresh picture. The index
    // gives back the place: 64040 % 1600 is column 40 and 64040 / 1600 is row 40.
    QRect where;
    if (!same)
        if (const auto shown = screen.pixels(QRect(0, 0, 1600, 1000)); shown && shown->size() == drawn.size())
            for (std::size_t i = 0; i < drawn.size(); ++i)
                if ((*shown)[i] != drawn[i]) where |= QRect(int(i % 1600), int(i / 1600), 1, 1);
    EXPECT_TRUE(same) << differing << " pixels differ from the drawing of the whole screen, within "
                      << where.x() << "," << where.y() << " " << where.width() << "x" << where.height()
                      << "; the mascot's box " << boxes[1].x() << "," << boxes[1].y() << " " << boxes[1].width()
                      << "x" << boxes[1].height();

    // A click on the wash continues, as a click beside the texts does.
    QTest::mouseClick(wash, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(continued, 1);
    QTest::mouseClick(wash, Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_EQ(continued, 1) << "only the left button";

    panels.closeAll();
    EXPECT_TRUE(panels.washes().empty());
    const QPointer<QWindow> gone(wash);
    // An object given to deleteLater() lives until this event is delivered. Sending it here
    // completes the deletions before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull()) << "the wash goes with its screen";
    EXPECT_TRUE(mascotGone.isNull()) << "and the mascot";
}

// On a Wayland session the screen is one managed window, and the app's own
// windows that bypass the window manager (the pill) are unmapped on the
// server while it is up, though Qt still counts them shown; those shown
// meanwhile too. After it, those Qt still shows are mapped again.
TEST(BreakScreenWash, AManagedScreenIsOneWindowAndSetsTheAppsBypassingWindowsAsideWhileUp)
{
    bexo::testing::XvfbDisplay x(30, { "1600x1000x24" });
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    Onlooker screen(x.display());
    ASSERT_TRUE(screen.ready());

    // Makes a window of the kind that is to be set aside. It has no parent, so the caller owns it.
    const auto bypassing = [](const QRect& at) {
        auto* window = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window->setGeometry(at);
        return window;
    };
    // Each window stands for one case: the pill stays shown throughout, the chip is hidden while
    // the screen is up, and the toast is first shown then.
    std::unique_ptr<QWidget> pill(bypassing(QRect(600, 40, 280, 40)));
    std::unique_ptr<QWidget> chip(bypassing(QRect(1500, 40, 34, 24)));
    std::unique_ptr<QWidget> toast(bypassing(QRect(700, 100, 200, 40)));
    pill->show();
    chip->show();
    // Asks the server, because isVisible() stays true for a window that was unmapped behind Qt's
    // back.
    const auto mapped = [&](QWidget& w) { return screen.state(xcb_window_t(w.winId())).mapped; };
    // Both have to be on the server first, or the later check that they are unmapped would pass
    // for windows that had never appeared.
    ASSERT_TRUE(waitFor([&] { return mapped(*pill) && mapped(*chip); }));

    BreakScreenContent content;
    content.phase = PomodoroPhase::shortBreak;
    content.line = BreakScreenCopy::line(PomodoroPhase::shortBreak);
    content.nextLabel = BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 25, 5, 15);
    content.timeLeft = BreakScreenCopy::timeLeft(300);
    content.showsBexo = true;
    DesktopBreakScreenPanels panels(nullptr, DesktopBreakScreenPanels::Stacking::managed);
    panels.showBreak(content);
    ASSERT_EQ(panels.windows().size(), 1u);
    EXPECT_TRUE(panels.washes().empty()) << "a managed screen has no wash that bypasses the window manager";
    QWidget* panel = panels.windows().front();
    EXPECT_TRUE(panel->isFullScreen());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 1600, 1000));
    EXPECT_TRUE(panel->findChild<BreakScreenView*>());
    // Has to come before the next check: a window without a reply also reads as not bypassing, and
    // being mapped shows that the server knows it.
    ASSERT_TRUE(waitFor([&] { return mapped(*panel); }));
    EXPECT_FALSE(screen.state(xcb_window_t(panel->winId())).overrideRedirect) << "the screen bypasses the window manager";

    EXPECT_TRUE(waitFor([&] { return !mapped(*pill) && !mapped(*chip); })) << "the pill or chip stays over the screen";
    EXPECT_TRUE(pill->isVisible()) << "Qt, and so the pill's controller, still counts it shown";
    // One shown while the screen is up; one Qt hides meanwhile.
    toast->show();
    // The toast would also read as unmapped just before it first appears, so the count of three,
    // with pill and chip, shows that it was really set aside.
    EXPECT_TRUE(waitFor([&] { return toast->isVisible() && !mapped(*toast) && panels.overlaysAside().size() == 3; }))
        << "a toast shown over the screen stays on it";
    // Hidden while it is already unmapped, so only Qt's own state can tell that it must not come
    // back.
    chip->hide();

    panels.closeAll();
    EXPECT_TRUE(waitFor([&] { return mapped(*pill) && mapped(*toast); })) << "the pill did not come back";
    // There is no event to wait for when nothing should happen, so a fixed pause gives a wrongly
    // mapped chip time to appear.
    QTest::qWait(100);
    EXPECT_FALSE(mapped(*chip)) << "a window Qt hid meanwhile came back";
    EXPECT_TRUE(panels.overlaysAside().empty());
    // Once the screen is gone, windows shown stay on the screen.
    chip->show();
    // The pause gives a late unmapping time to show, which a wait for the first mapped state would
    // miss.
    QTest::qWait(100);
    EXPECT_TRUE(mapped(*chip));
}
