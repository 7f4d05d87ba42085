// The reminder screen on a desktop of two monitors, in the running app.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "QtTestApplication.h"
#include "app/model/TimerModel.h"
#include "app/reminders/BreakScreenController.h"
#include "app/reminders/ScheduledReminders.h"
#include "app/settings/StoredSettings.h"
#include "app/shell/AppDelegate.h"
#include "platform/linux/QtScheduler.h"
#include "support/XvfbDisplay.h"
#include "ui/screens/DesktopBreakScreenPanels.h"
#include "ui/screens/EscapeKeyGrab.h"
#include "ui/shell/LinuxAppPlatform.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// A panel is told from the app's other top-level windows by its title together with the bypass
// hint. Hidden ones don't count, so an empty result means that no screen is up, even if its
// widgets still exist.
std::vector<QWidget*> shownPanels()
{
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Bexo")
            && w->windowFlags() & Qt::X11BypassWindowManagerHint)
            out.push_back(w);
    return out;
}

// Keeps the event loop turning while it waits, because timers, key presses and window changes
// reach the app through it. The condition is asked once more at the end, so one that came true in
// the last turn still counts.
template <class Done> bool waitFor(Done done, int ms = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(BreakScreenDesktop, AWaterScreenCoversBothMonitorsAndReturnLogsADrink)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-break-screen-XXXXXX").string();
    // mkdtemp() writes the folder's real name over the X's, so it needs the string's own writable
    // buffer.
    const fs::path root = mkdtemp(pattern.data());
    // Both folders are set before the delegate is built, so that the app keeps its settings and
    // data under the temporary root.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // The monitors differ in size, so a panel that took the other screen's geometry would fail the
    // comparison below.
    bexo::testing::XvfbDisplay x(30, { "800x600x24", "640x480x24" });
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    // Qt picks its platform plugin when the application is constructed, so this has to come first.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    // The app's saves may still be on their way while it runs: the folder goes
    // once the app is gone, and a leftover never fails the test.
    struct RemovedAfterwards {
        fs::path root;
        // Locals are destroyed in reverse order: declared before the platform and the delegate,
        // this runs after both.
        ~RemovedAfterwards()
        {
            // With an error code, remove_all() reports a failure instead of throwing out of the
            // destructor.
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    } removed { root };

    LinuxAppPlatform platform({ "bexo" });
    AppDelegate delegate(platform);
    const auto& model = delegate.model();
    auto* reminders = dynamic_cast<ScheduledReminders*>(&model->reminders());
    ASSERT_NE(reminders, nullptr) << "the app runs the real reminders";
    reminders->setWaterStyle(WaterReminderStyle::screen);
    reminders->setWaterOn(true);
    EXPECT_TRUE(reminders->checking());
    EXPECT_TRUE(shownPanels().empty()) << "no window before a screen shows";

    // Passes a time one past the due time, so the reminder comes up without waiting for the real
    // clock.
    reminders->check(*reminders->waterNext() + 1);
    ASSERT_TRUE(waitFor([] { return shownPanels().size() == 2; }));
    // One panel on each screen, covering it.
    std::map<QScreen*, QWidget*> onScreen;
    for (QWidget* panel : shownPanels()) {
        onScreen[panel->screen()] = panel;
        EXPECT_EQ(panel->geometry(), panel->screen()->geometry());
    }
    ASSERT_EQ(onScreen.size(), 2u);
    QWidget* first = onScreen[QGuiApplication::screens()[0]];
    ASSERT_NE(first, nullptr);
    // xdotool sends the key to the focused window, so Return has to wait until the panel is
    // active.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == first; }))
        << "the first screen's panel is focused";

    const int before = model->water().log->glasses;
    // The call blocks this thread until xdotool ends; the app handles the key in the wait that
    // follows.
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    ASSERT_TRUE(waitFor([&] { return model->water().log->glasses == before + 1; })) << "Done logs one drink";
    EXPECT_TRUE(waitFor([] { return shownPanels().empty(); }));
    EXPECT_EQ(reminders->shown(), std::nullopt);

    // hide() takes every screen's panel away at once.
    reminders->check(*reminders->waterNext() + 1);
    ASSERT_TRUE(waitFor([] { return shownPanels().size() == 2; }));
    reminders->screen().hide();
    // Asked without waiting, so the panels have to be hidden by the time hide() returns.
    EXPECT_TRUE(shownPanels().empty());
}

TEST(BreakScreenDesktop, TheBreakScreenHoldsEscapeForTheWholeDesktop)
{
    bexo::testing::XvfbDisplay x;
    ASSERT_TRUE(x.ready()) << x.describe();
    SCOPED_TRACE(x.describe());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bexo::testing::OwnApplication qt;
    QtScheduler scheduler;
    {
        // Another client holding Escape first: the grab is refused.
        EscapeKeyGrab other;
        // This grab ends with the block. If it were still held, the break screen's own grab below
        // would be refused just as the second one here is.
        ASSERT_TRUE(other.grab([] {}));
        EscapeKeyGrab ours;
        EXPECT_FALSE(ours.grab([] {}));
    }
    // The test shares the panels with the controller, so that it can switch off their key reading
    // below.
    auto panels = std::make_shared<DesktopBreakScreenPanels>([] { return 0x2B2320u; });
    BreakScreenController screen(panels, scheduler);
    int continued = 0;
    screen.onContinue = [&](const Uuid&) { ++continued; };
    BreakScreenContent content;
    content.line = "Take a break.";
    screen.show(Uuid::random(), PomodoroPhase::shortBreak, content);
    ASSERT_TRUE(waitFor([] { return shownPanels().size() == 1; }));
    // Only the desktop-wide grab reads keys now, as when another app is in front.
    panels->readKeys(false);
    ASSERT_EQ(std::system("xdotool key Escape"), 0);
    ASSERT_TRUE(waitFor([&] { return continued == 1; }));
    EXPECT_TRUE(waitFor([] { return shownPanels().empty(); }));
    {
        // X gives a key to one grabbing client at a time, so a new grab succeeds only once the
        // screen has let go of its own.
        EscapeKeyGrab after;
        EXPECT_TRUE(after.grab([] {})) << "the grab goes with the screen";
    }
}
