// The notification service on a real session bus, against a small test
// server: a finished timer posts its banner, and only the server's Stop
// silences the alarm.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SessionWait.h"
#include "TestNotificationServer.h"
#include "app/alerts/AlarmSoundPlayer.h"
#include "app/alerts/DesktopNotificationService.h"
#include "app/alerts/ShownBannerFile.h"
#include "app/model/TimerModel.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/services/memory/MemoryToastController.h"
#include "platform/linux/DBusNotificationBus.h"
#include "platform/linux/QtScheduler.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/MemoryDisplaySleepPreventer.h"
#include "platform/memory/MemorySoundLibrary.h"
#include "platform/memory/MemorySystemEvents.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Joins a real bus and a real Qt scheduler to a clock and stores kept in memory. Time moves only
// when a test advances the clock, whereas everything that crosses the bus comes later and has to
// be waited for.
struct DesktopNotificationServiceSessionTest : ::testing::Test {
    // These are capability names from the desktop notification specification. "actions" is the one
    // that stands for buttons on a banner, which the Stop cases depend on.
    TestNotificationServer server { { "actions", "body", "body-markup", "sound" } };
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    std::shared_ptr<QtScheduler> scheduler = std::make_shared<QtScheduler>();
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    // Real player logic over sounds that make no noise.
    std::shared_ptr<MemorySoundLibrary> sounds = std::make_shared<MemorySoundLibrary>();
    // Members are initialised in the order they are declared, so the sounds, preferences,
    // scheduler and clock have to stand above the player.
    std::shared_ptr<AlarmSoundPlayer> player = std::make_shared<AlarmSoundPlayer>(sounds, prefs, scheduler, clock);
    std::shared_ptr<DesktopNotificationService> service;
    std::shared_ptr<TimerModel> model;

    void SetUp() override
    {
        // The server must be on the bus before the service looks for it. A fatal failure here also
        // keeps the test body from running.
        ASSERT_TRUE(server.start());
        // The service and the model below get the same player. That is how a Stop that comes in
        // over the bus can silence the loop the model's timer started.
        service = std::make_shared<DesktopNotificationService>(
            DesktopNotificationService::Dependencies { std::make_shared<DBusNotificationBus>("Bexo", "app.bexo.Bexo",
                                                           "app.bexo.Bexo", "/where/NotificationIcon.png"),
                scheduler, player, prefs, sounds });

        TimerModel::Dependencies d;
        d.presets = std::make_shared<PresetStore>(*prefs);
        d.notifications = service;
        d.clock = clock;
        d.defaults = prefs;
        d.sleepless = std::make_shared<MemoryDisplaySleepPreventer>();
        d.scheduler = scheduler;
        d.systemEvents = std::make_shared<MemorySystemEvents>();
        d.appNotifications = std::make_shared<AppNotificationCenter>();
        d.sound = player;
        d.makeReminders
            = [](NotificationService&, Preferences&) { return std::make_unique<MemoryReminderScheduler>(); };
        // A private temporary journal folder: never the user's.
        d.makeJournal = JournalCenters::onJournalFolder({ scheduler, clock }, nullptr);
        d.makeToast = [] { return std::make_unique<MemoryToastController>(); };
        // A fixed zone keeps the model's days independent of the machine.
        d.calendar = [] { return Calendar("UTC"); };
        model = TimerModel::make(std::move(d));
        // Bootstrapping only sets off the questions to the server, so the status is waited for.
        // Each test then starts with a service that may post.
        service->bootstrap(false);
        ASSERT_TRUE(waitFor([&] { return service->status() == NotificationAuthorization::authorized; }));
    }

    // Runs the focused timer to its end.
    TimerModel::Slot finishTimer()
    {
        auto slot = model->slots->front();
        model->start(slot->id);
        // Moves the clock by exactly what is left after the start. The clock does not tell anyone,
        // so the model sees the end only at the tick that follows.
        clock->advance(slot->remaining.get());
        model->tick();
        return slot;
    }
};

} // namespace

// Follows one alarm all the way: the model finishes the timer, the service posts over the bus, and
// the server's action comes back to stop the loop and remove the banner.
TEST_F(DesktopNotificationServiceSessionTest, AFinishedTimerPostsItsBannerAndItsStopSilencesTheAlarm)
{
    const auto slot = finishTimer();
    // The alarm and its sound start within the tick itself, so neither is waited for; the banner
    // is.
    ASSERT_TRUE(slot->alarming.get());
    ASSERT_TRUE(player->looping());
    // The banner's identifier is built from the timer's id, which ties a banner to the one timer
    // it belongs to.
    const std::string identifier = "vesk.done." + slot->id.text();

    ASSERT_TRUE(waitFor([&] { return server.received.size() == 1; }));
    EXPECT_EQ(service->center().deliveredIdentifiers(), std::vector { identifier });
    const auto& note = server.received[0];
    EXPECT_EQ(note.appName, "Bexo");
    EXPECT_EQ(note.summary.toStdString(), slot->notificationTitle());
    EXPECT_EQ(note.body, "Time's up.");
    // A flat list of pairs, each a key followed by its label, so these six strings are three
    // actions. "default" is the key the specification gives to a click on the banner itself.
    EXPECT_EQ(note.actions, (QStringList { "default", "Open Bexo", "vesk.stop", "Stop", "vesk.fiveMore", "+5 min" }));
    // The app's icon by name, and its picture where no theme folder holds it.
    EXPECT_EQ(note.appIcon, "app.bexo.Bexo");
    // The expected value depends on the machine, so the same lookup is asked here. Where the theme
    // has the icon the hint is absent, and an absent hint reads as an empty string.
    EXPECT_EQ(note.hints.value("image-path").toString(),
        DBusNotificationBus::themeHoldsIcon("app.bexo.Bexo") ? QString() : QString("/where/NotificationIcon.png"));
    // 2 is the specification's critical level.
    EXPECT_EQ(note.hints.value("urgency").toInt(), 2);
    EXPECT_EQ(note.hints.value("desktop-entry").toString(), "app.bexo.Bexo");
    // The app's own loop rings, so the banner is silent.
    EXPECT_TRUE(note.hints.value("suppress-sound").toBool());

    // Another client on the bus cannot stop the alarm.
    sendForeignActionInvoked(note.id, "vesk.stop");
    // That nothing happens cannot be waited for, so the signal is given time to arrive before the
    // alarm is looked at.
    settle();
    EXPECT_TRUE(player->looping());
    EXPECT_TRUE(slot->alarming.get());

    // The same banner and the same key as before, now from the server that owns the notification
    // name; the sender is the only difference.
    server.invoke(note.id, "vesk.stop");
    ASSERT_TRUE(waitFor([&] { return !player->looping(); }));
    EXPECT_FALSE(slot->alarming.get());
    EXPECT_EQ(sounds->playingCount(), 0);
    // Stopping removes the banner from the server too.
    ASSERT_TRUE(waitFor([&] { return server.shown.empty(); }));
    // Exactly one close call for the one banner: a second call for the same id would fail here.
    EXPECT_EQ(server.closedByCall, std::vector<uint> { note.id });
    EXPECT_TRUE(service->center().deliveredIdentifiers().empty());
}

// Closing a banner is not the same as stopping: the timer keeps ringing, and an action that still
// arrives for the closed id must have no effect.
TEST_F(DesktopNotificationServiceSessionTest, ABannerClosedByTheUserIsForgottenAndItsIdIgnored)
{
    const auto slot = finishTimer();
    ASSERT_TRUE(waitFor([&] { return server.shown.size() == 1; }));
    const uint id = server.shown.begin()->first;
    // The reply with the id reaches the app before the close does.
    settle(100);
    server.closeByUser(id);
    // The app must have dropped the id before the late Stop is sent, or the case would test an
    // open banner.
    ASSERT_TRUE(waitFor([&] { return service->center().deliveredIdentifiers().empty(); }));
    server.invoke(id, "vesk.stop");
    settle();
    EXPECT_TRUE(player->looping());
    EXPECT_TRUE(slot->alarming.get());
}

// Two services live one after the other on one server and one file, as two runs of the app would.
// What the second knows of the first one's banners comes through that file.
TEST(DesktopNotificationServiceSession, ALaterRunTakesBackTheRingingTimersBannerAndClosesTheOthers)
{
    TestNotificationServer server { { "actions", "body", "body-markup", "sound" } };
    ASSERT_TRUE(server.start());
    // The random part of the name gives each run a folder of its own.
    const auto folder = std::filesystem::temp_directory_path() / ("bexo-shown-" + Uuid::random().text());
    const auto file = std::make_shared<ShownBannerFile>(folder / ShownBannerFile::kFileName);
    auto scheduler = std::make_shared<QtScheduler>();
    auto prefs = std::make_shared<InMemoryPreferences>();
    auto sounds = std::make_shared<MemorySoundLibrary>();
    auto clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    auto player = std::make_shared<AlarmSoundPlayer>(sounds, prefs, scheduler, clock);
    std::shared_ptr<DBusNotificationBus> bus;
    // Each call makes a new bus connection along with the service and leaves it in the outer
    // variable, so the test can ask the newest one what it knows.
    auto makeService = [&] {
        bus = std::make_shared<DBusNotificationBus>("Bexo", "app.bexo.Bexo", "app.bexo.Bexo");
        return std::make_unique<DesktopNotificationService>(
            DesktopNotificationService::Dependencies { bus, scheduler, player, prefs, sounds, nullptr, file });
    };
    const Uuid tea = Uuid::random(), eggs = Uuid::random();

    auto first = makeService();
    first->bootstrap(false);
    ASSERT_TRUE(waitFor([&] { return first->status() == NotificationAuthorization::authorized; }));
    first->startsAlarmOnFinish = false;
    first->notifyDone("Tea", tea, true);
    first->notifyDone("Eggs", eggs, true);
    // Waits for the file and not just for the server: the ids have to be written down before the
    // first service goes, since the second has nothing else to find them by.
    ASSERT_TRUE(waitFor([&] { return file->read().size() == 2; }));
    const uint teaID = server.received[0].id, eggsID = server.received[1].id;
    // Gone as in a kill: the server keeps both.
    first.reset();
    // Destroying the service must not close its banners, or there would be nothing to take back.
    ASSERT_EQ(server.shown.size(), 2u);

    auto second = makeService();
    second->bootstrap(false);
    // Once launched, as the app takes back: the bus knows the server by then.
    ASSERT_TRUE(waitFor([&] { return !bus->serverInstance().empty(); }));
    // Names the timers that still ring. Tea is listed and gets its banner back; Eggs is not, so
    // its banner is closed.
    second->takeBackEarlierBanners({ { tea, "Tea" } });
    ASSERT_TRUE(waitFor([&] { return server.received.size() == 3 && !server.closedByCall.empty(); }));
    // Replacing the old id updates the banner in place instead of adding one: of the two shown,
    // Eggs goes and Tea stays, which leaves one. Tea also keeps its id, which the Stop below
    // relies on.
    EXPECT_EQ(server.received[2].replacesID, teaID);
    EXPECT_EQ(server.received[2].summary, "Tea");
    EXPECT_EQ(server.closedByCall, std::vector<uint> { eggsID });
    EXPECT_EQ(server.shown.size(), 1u);
    ASSERT_TRUE(waitFor([&] { return second->center().shown().size() == 1; }));

    // The old banner's Stop reaches the new run.
    std::vector<std::optional<Uuid>> stopped;
    second->onDismissAlarm = [&](std::optional<Uuid> id) { stopped.push_back(id); };
    server.invoke(teaID, "vesk.stop");
    ASSERT_TRUE(waitFor([&] { return !stopped.empty(); }));
    EXPECT_EQ(stopped, std::vector<std::optional<Uuid>> { tea });
    // The service holds the banner file, so it goes before the folder is removed.
    second.reset();
    std::filesystem::remove_all(folder);
}

// Points the two XDG data variables at a small tree of its own. One icon lies under the user's
// folder as a sized PNG, the other under a system folder as an SVG, so both places and both kinds
// are looked up.
TEST(DBusNotificationBusIcon, TheThemeHoldsTheIconWhereAHicolorFolderUnderTheDataFoldersHasIt)
{
    const auto root = std::filesystem::temp_directory_path() / ("bexo-icons-" + Uuid::random().text());
    std::filesystem::create_directories(root / "home/icons/hicolor/256x256/apps");
    std::filesystem::create_directories(root / "system/icons/hicolor/scalable/apps");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the lookup.
    std::ofstream(root / "system/icons/hicolor/scalable/apps/app.bexo.Bexo.svg") << "<svg/>";
    std::ofstream(root / "home/icons/hicolor/256x256/apps/other.png") << "png";
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "home").string()));
    // The first folder in the list does not exist, so the search has to go past it to reach the
    // second.
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((root / "nowhere").string() + ":" + (root / "system").string()));
    EXPECT_TRUE(DBusNotificationBus::themeHoldsIcon("app.bexo.Bexo"));
    EXPECT_TRUE(DBusNotificationBus::themeHoldsIcon("other"));
    EXPECT_FALSE(DBusNotificationBus::themeHoldsIcon("missing"));
    // Joined to the folder as a path, this would lead back to the existing other.png. It must
    // still be refused, as an icon name is not a path.
    EXPECT_FALSE(DBusNotificationBus::themeHoldsIcon("../apps/other"));
    qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((root / "nowhere").string()));
    EXPECT_FALSE(DBusNotificationBus::themeHoldsIcon("app.bexo.Bexo")); // a run from the build tree
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
    // qgetenv gives an empty array both for an unset variable and for an empty one, so an empty
    // value is turned back into an unset variable.
    if (savedHome.isEmpty()) qunsetenv("XDG_DATA_HOME");
    if (savedDirs.isEmpty()) qunsetenv("XDG_DATA_DIRS");
    std::filesystem::remove_all(root);
}
