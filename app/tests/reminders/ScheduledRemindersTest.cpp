/*
 * Drives the reminder scheduler through whole hours on a manual clock and checks what it shows,
 * announces, stores and arms next. Rig wires one ScheduledReminders to in-memory preferences,
 * recording panels and notifications that answer at once. A typical test seeds the preferences
 * through Rig's constructor, calls start(), moves time with wait() and compares the next due time
 * with now(). Some tests advance rig.clock directly instead, which moves the time without going
 * through the scheduler, to put a gap between a reminder appearing and its answer.
 */
#include <gtest/gtest.h>

#include "app/reminders/ScheduledReminders.h"
#include "app/services/memory/MemoryAnnouncer.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "reminders/RecordingBreakScreenPanels.h"

using namespace bexo;

namespace {

using B = ReminderScreenButton;
using Kind = ScheduledReminders::Kind;
constexpr double kMinute = 60;

// Notifications that answer the nudge as told.
class AnsweringNotifications final : public NotificationService {
public:
    void notifyDone(const std::string&, const Uuid&, bool) override { }
    void removeDelivered(const Uuid&) override { }
    void bootstrap(bool) override { }
    void refresh() override { }
    void reloadStatus(std::function<void()> done) override { done(); }
    void requestPermission(std::function<void()> done) override { done(); }
    void postBanner(const std::string&, const Uuid&) override { }
    void postWaterNudge(const std::string& body, std::function<void(bool, bool)> completion) override
    {
        // The body is recorded before the answer, so nudges counts refused ones too. The
        // completion runs inside this call with (true, false) or, when denies is set, (false,
        // true), so a test can check the outcome right after wait().
        nudges.push_back(body);
        completion(!denies, denies);
    }
    void clearStale(const std::set<std::string>&) override { }
    void removeLegacyTimerNotes() override { }
    void removeAllNotifications() override { }

    bool denies = false;
    std::vector<std::string> nudges;
};

// One scheduler with everything it depends on. The callbacks set in the constructor capture this,
// so a Rig has to stay at the address where it was built. They read busy, otherScreen and picks at
// the time of the call, which lets a test change these after start().
struct Rig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(1000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<RecordingBreakScreenPanels> panels = std::make_shared<RecordingBreakScreenPanels>(2);
    std::shared_ptr<MemoryAnnouncer> announcer = std::make_shared<MemoryAnnouncer>();
    InMemoryPreferences defaults;
    AnsweringNotifications notifications;
    std::vector<std::size_t> picks; // consumed front to back; 0 when empty
    bool busy = false;
    bool otherScreen = false;
    int drinks = 0;
    // Declared after defaults and notifications, which it is built from, so it is destroyed before
    // them.
    std::unique_ptr<ScheduledReminders> reminders;

    explicit Rig(std::function<void(Preferences&)> seed = {})
    {
        // Defaults come first so that the seed can override them, and both are in place before the
        // scheduler is built.
        StoredSettings::registerDefaults(defaults);
        if (seed) seed(defaults);
        ScheduledReminders::Dependencies d;
        d.scheduler = scheduler;
        d.clock = clock;
        d.announcer = announcer;
        d.panels = panels;
        // Makes the random choice repeatable: each call uses up one queued pick, and an empty
        // queue gives the first entry. The remainder keeps a pick in range, so 7 with a bound of 5
        // gives 2; a queued pick needs a bound above 0.
        d.random = [this](std::size_t bound) {
            if (picks.empty()) return std::size_t(0);
            const std::size_t v = picks.front();
            picks.erase(picks.begin());
            return v % bound;
        };
        reminders = std::make_unique<ScheduledReminders>(notifications, defaults, std::move(d));
        reminders->pomodoroBusy = [this] { return busy; };
        reminders->otherBreakScreen = [this] { return otherScreen; };
        reminders->onDrank = [this] { ++drinks; };
    }
    Instant now() const { return clock->now(); }
    // Moves the time on and runs the checks that fall due.
    void wait(double seconds) { scheduler->advance(seconds); }
    // Counts the changes of one key since countWrites() was called, and gives 0 if it wasn't.
    // Seeding happens in the constructor, so it is not counted.
    int writes(std::string_view key)
    {
        int n = 0;
        for (const auto& k : written)
            if (k == key) ++n;
        return n;
    }
    void countWrites()
    {
        subscription = defaults.changed.connect([this](const std::string& k) { written.push_back(k); });
    }
    std::vector<std::string> written;
    Subscription subscription;
};

} // namespace

TEST(ScheduledRemindersTest, SettingsAreReadFromTheStoreWithTheirFallbacks)
{
    // The second row holds values that are not accepted: 50 falls back to 60, "Screen" with a
    // capital to nudge, and 25 to 20. The third shows how types are treated: the text "90" still
    // counts as a number, while the number 7 is no style and gives nudge.
    const struct {
        PreferenceValue waterMinutes, style, eyesMinutes;
        int expectWater;
        WaterReminderStyle expectStyle;
        int expectEyes;
    } cases[] = {
        { 45, "screen", 30, 45, WaterReminderStyle::screen, 30 },
        { 50, "Screen", 25, 60, WaterReminderStyle::nudge, 20 },
        { "90", 7, 15, 90, WaterReminderStyle::nudge, 15 },
    };
    for (const auto& c : cases) {
        Rig rig([&](Preferences& p) {
            p.set(SettingsKeys::waterReminderMinutes, c.waterMinutes);
            p.set(SettingsKeys::waterReminderStyle, c.style);
            p.set(SettingsKeys::eyesReminderMinutes, c.eyesMinutes);
            p.setBool(SettingsKeys::waterReminder, true);
        });
        EXPECT_TRUE(rig.reminders->waterOn());
        EXPECT_FALSE(rig.reminders->eyesOn());
        EXPECT_EQ(rig.reminders->waterMinutes(), c.expectWater);
        EXPECT_EQ(rig.reminders->waterStyle(), c.expectStyle);
        EXPECT_EQ(rig.reminders->eyesMinutes(), c.expectEyes);
        EXPECT_EQ(rig.reminders->waterNext(), std::nullopt) << "nothing is armed before start()";
    }
}

TEST(ScheduledRemindersTest, DueCheckAtSixtyMinutes)
{
    // 59 minutes: nothing; 60:20: the nudge; 62 (after sleep): only re-armed.
    const struct {
        double checkAt;
        bool nudges;
        // A negative value is just a marker for "not re-armed": the test then expects the original
        // due time, armedAt plus 3600 seconds.
        double nextFromCheck; // where the next reminder lands, from the check
    } cases[] = {
        { 59 * kMinute, false, -kMinute },
        { 60 * kMinute + 20, true, 60 * kMinute },
        { 62 * kMinute, false, 60 * kMinute },
    };
    for (const auto& c : cases) {
        Rig rig([](Preferences& p) { p.setBool(SettingsKeys::waterReminder, true); });
        const Instant armedAt = rig.now();
        // Arms the reminder without start(), so no periodic check runs and the single call to
        // check() below decides the result. At 60:20 the check is 20 seconds late and still
        // nudges; at 62 minutes it is 120 seconds late, so the reminder is skipped and a new hour
        // starts from the check.
        rig.reminders->resetClocks();
        rig.clock->advance(c.checkAt);
        rig.reminders->check(rig.now());
        EXPECT_EQ(rig.notifications.nudges.size(), c.nudges ? 1u : 0u) << c.checkAt;
        const Instant expected = c.nextFromCheck < 0 ? armedAt + 60 * kMinute : rig.now() + c.nextFromCheck;
        EXPECT_EQ(rig.reminders->waterNext(), expected) << c.checkAt;
    }
}

TEST(ScheduledRemindersTest, TheThirtySecondCheckRunsOnlyWhileAReminderIsOn)
{
    Rig rig;
    rig.reminders->start();
    rig.reminders->start();
    EXPECT_FALSE(rig.reminders->checking()) << "both off: nothing wakes the app";
    // The pending count shows more than checking() can: a second start() that added another task
    // would leave checking() true but raise this number.
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);

    rig.reminders->setWaterOn(true);
    EXPECT_TRUE(rig.reminders->checking());
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u);
    rig.reminders->setEyesOn(true);
    rig.reminders->start();
    EXPECT_EQ(rig.scheduler->pendingCount(), 1u) << "one check for both, however often started";

    rig.wait(60 * kMinute);
    EXPECT_EQ(rig.notifications.nudges.size(), 1u) << "the periodic check finds the water reminder";
    EXPECT_EQ(rig.notifications.nudges[0], "Time for a glass of water.");
    EXPECT_EQ(rig.panels->reminders.size(), 3u) << "eyes at 20, 40 and 60 minutes";
    // Index 2 also proves the order: the eye reminders at 20 and 40 minutes take 0 and 1, and at
    // 60 minutes water is announced before the third eye reminder.
    EXPECT_EQ(rig.announcer->said.at(2), (std::pair<std::string, int> { "Time for water", 90 }));

    rig.reminders->setWaterOn(false);
    rig.reminders->setEyesOn(false);
    EXPECT_FALSE(rig.reminders->checking());
}

TEST(ScheduledRemindersTest, APomodoroHoldsBothRemindersAWholeInterval)
{
    Rig rig([](Preferences& p) {
        p.setBool(SettingsKeys::waterReminder, true);
        p.setBool(SettingsKeys::eyesReminder, true);
        p.setText(SettingsKeys::waterReminderStyle, "screen");
    });
    rig.reminders->start();
    rig.busy = true;
    rig.wait(60 * kMinute);
    EXPECT_TRUE(rig.panels->reminders.empty());
    // A held reminder is re-armed from the check that found it due, not retried when the Pomodoro
    // ends. Water came due once, at 60 minutes; eyes came due at 20, 40 and 60, each time moving
    // on by 20.
    EXPECT_EQ(rig.reminders->waterNext(), rig.now() + 60 * kMinute);
    EXPECT_EQ(rig.reminders->eyesNext(), rig.now() + 20 * kMinute);
}

TEST(ScheduledRemindersTest, AnotherFullScreenHoldsTheWaterScreenButNotTheNudge)
{
    for (const auto style : { WaterReminderStyle::screen, WaterReminderStyle::nudge }) {
        Rig rig([&](Preferences& p) {
            p.setBool(SettingsKeys::waterReminder, true);
            p.setText(SettingsKeys::waterReminderStyle, std::string(toText(style)));
        });
        rig.reminders->start();
        rig.otherScreen = true;
        rig.wait(60 * kMinute);
        EXPECT_TRUE(rig.panels->reminders.empty());
        // A nudge is a notification and needs no screen, so it goes out. Either style is then
        // armed a full interval ahead, whether it was delivered or held.
        EXPECT_EQ(rig.notifications.nudges.size(), style == WaterReminderStyle::nudge ? 1u : 0u);
        EXPECT_EQ(rig.reminders->waterNext(), rig.now() + 60 * kMinute);
    }
}

TEST(ScheduledRemindersTest, WaterIsCheckedBeforeEyesAndTakesTheScreen)
{
    Rig rig([](Preferences& p) {
        p.setBool(SettingsKeys::waterReminder, true);
        p.setInteger(SettingsKeys::waterReminderMinutes, 30);
        p.setBool(SettingsKeys::eyesReminder, true);
        p.setInteger(SettingsKeys::eyesReminderMinutes, 30);
        p.setText(SettingsKeys::waterReminderStyle, "screen");
    });
    rig.reminders->start();
    // Picks are used in the order of the draws: the sentence first, then the still that goes with
    // it. Swapping them would select another line.
    rig.picks = { 2, 1 }; // the third line, its second still
    rig.wait(30 * kMinute);
    ASSERT_EQ(rig.panels->reminders.size(), 1u);
    const auto& shown = rig.panels->reminders[0];
    EXPECT_EQ(shown.sentence, "Water first, then the next thing.");
    EXPECT_EQ(shown.still, "bexo-water-sip");
    EXPECT_EQ(shown.buttons, (std::vector<B> { B::done, B::later }));
    EXPECT_EQ(shown.copies.at(B::later).detail, "remind me in 10 min");
    EXPECT_EQ(rig.reminders->shown(), Kind::water);
    // Both came due in the same check. Water had the screen by the time eyes was looked at, so
    // eyes moved on by 30 minutes rather than queueing behind it.
    EXPECT_EQ(rig.reminders->eyesNext(), rig.now() + 30 * kMinute) << "the eye reminder waits a whole interval";
    EXPECT_TRUE(rig.reminders->reminderScreenVisible());
}

TEST(ScheduledRemindersTest, WaterScreenAnswers)
{
    const struct {
        ScreenKey key;
        double next;
        int drinks;
    } cases[] = {
        { ScreenKey::escape, 600, 0 }, // Later: ten minutes
        { ScreenKey::returnKey, 45 * kMinute, 1 }, // Done: a whole interval, one drink
    };
    for (const auto& c : cases) {
        Rig rig([](Preferences& p) {
            p.setBool(SettingsKeys::waterReminder, true);
            p.setInteger(SettingsKeys::waterReminderMinutes, 45);
            p.setText(SettingsKeys::waterReminderStyle, "screen");
        });
        rig.reminders->start();
        rig.wait(45 * kMinute);
        ASSERT_TRUE(rig.reminders->reminderScreenVisible());
        // Seven seconds pass before the answer, so the due time below tells the two starting
        // points apart: it counts from the key press, not from when the screen appeared. Done at
        // 45:07 arms 90:07, and Later arms 55:07.
        rig.clock->advance(7);
        // Return reaches the scheduler just when it has asked the panels to read keys, so this row
        // also checks that it did.
        rig.panels->press(c.key);
        EXPECT_EQ(rig.reminders->shown(), std::nullopt);
        EXPECT_FALSE(rig.reminders->reminderScreenVisible());
        EXPECT_EQ(rig.reminders->waterNext(), rig.now() + c.next);
        EXPECT_EQ(rig.drinks, c.drinks);
    }
}

TEST(ScheduledRemindersTest, EyeScreenClosesItselfAfterTwentySecondsAndComesBackAnIntervalAfterItAppeared)
{
    Rig rig([](Preferences& p) { p.setBool(SettingsKeys::eyesReminder, true); });
    rig.reminders->start();
    rig.wait(20 * kMinute);
    const Instant appeared = rig.now();
    ASSERT_EQ(rig.panels->reminders.size(), 1u);
    const auto& shown = rig.panels->reminders[0];
    EXPECT_EQ(shown.buttons, std::vector<B> { B::skip });
    EXPECT_EQ(shown.countdownLine(20), "Closes in 20s");
    EXPECT_EQ(shown.countdownSpoken(20), "Closes in 20 seconds");
    EXPECT_EQ(shown.copies.at(B::skip).accessibilityHint, "Closes after 20 seconds");
    EXPECT_EQ(rig.announcer->said.back().first, "Time to rest your eyes");
    rig.wait(20);
    EXPECT_EQ(rig.reminders->shown(), std::nullopt);
    EXPECT_FALSE(rig.reminders->reminderScreenVisible());
    // Counted from the appearance, unlike the water answers: the screen closes at 20:20 and the
    // next one is due at 40:00, which is 1180 seconds later and not 1200.
    EXPECT_EQ(rig.reminders->eyesNext(), appeared + 20 * kMinute);
}

TEST(ScheduledRemindersTest, IntervalAndStyleChanges)
{
    Rig rig([](Preferences& p) { p.setBool(SettingsKeys::waterReminder, true); });
    rig.reminders->start();
    const Instant due = *rig.reminders->waterNext();
    // Connected after seeding and start(), so the counts below come from the setters alone.
    rig.countWrites();

    rig.reminders->setWaterMinutes(60);
    EXPECT_EQ(rig.writes(SettingsKeys::waterReminderMinutes), 0) << "the same value writes nothing";

    rig.clock->advance(100);
    // 50 is not an offered interval and becomes 60, which is already the current value. It is
    // written all the same, because the requested 50 differs from 60; asking for 60 above wrote
    // nothing.
    rig.reminders->setWaterMinutes(50);
    EXPECT_EQ(rig.reminders->waterMinutes(), 60);
    EXPECT_EQ(rig.defaults.integer(SettingsKeys::waterReminderMinutes), 60);
    EXPECT_EQ(rig.writes(SettingsKeys::waterReminderMinutes), 1) << "the fallback is stored";

    rig.reminders->setWaterMinutes(30);
    EXPECT_EQ(rig.reminders->waterNext(), rig.now() + 30 * kMinute) << "a new interval counts from now";

    const Instant armed = *rig.reminders->waterNext();
    rig.reminders->setWaterStyle(WaterReminderStyle::screen);
    EXPECT_EQ(rig.defaults.text(SettingsKeys::waterReminderStyle), "screen");
    EXPECT_EQ(rig.reminders->waterNext(), armed) << "the style keeps the due time";
    // Makes sure the comparison above means something: the first due time was 3600 seconds after
    // the start, the new one is 100 + 1800 = 1900.
    EXPECT_NE(armed, due);

    rig.reminders->setEyesMinutes(25);
    EXPECT_EQ(rig.reminders->eyesMinutes(), 20);
    EXPECT_EQ(rig.defaults.integer(SettingsKeys::eyesReminderMinutes), 20);
    EXPECT_EQ(rig.reminders->eyesNext(), std::nullopt) << "eyes off: not armed";
}

TEST(ScheduledRemindersTest, TurningAReminderOffClosesItsScreen)
{
    Rig rig([](Preferences& p) {
        p.setBool(SettingsKeys::waterReminder, true);
        p.setText(SettingsKeys::waterReminderStyle, "screen");
    });
    rig.reminders->start();
    rig.wait(60 * kMinute);
    ASSERT_TRUE(rig.reminders->reminderScreenVisible());
    rig.reminders->setEyesOn(false);
    EXPECT_TRUE(rig.reminders->reminderScreenVisible()) << "unchanged setting: nothing";
    rig.reminders->setWaterOn(false);
    EXPECT_FALSE(rig.reminders->reminderScreenVisible());
    EXPECT_EQ(rig.reminders->waterNext(), std::nullopt);
    EXPECT_EQ(rig.defaults.boolean(SettingsKeys::waterReminder, true), false);
    // Closing the screen through the setting is not an answer, so no drink is counted.
    EXPECT_EQ(rig.drinks, 0);
}

TEST(ScheduledRemindersTest, RefusedNudgeLeavesTheHintOnce)
{
    Rig rig([](Preferences& p) { p.setBool(SettingsKeys::waterReminder, true); });
    rig.notifications.denies = true;
    rig.reminders->start();
    rig.wait(60 * kMinute);
    EXPECT_TRUE(rig.reminders->waterHintPending());
    // The spoken announcement depends on the nudge being delivered; a refusal leaves the pending
    // hint in its place.
    EXPECT_TRUE(rig.announcer->said.empty());
    // Reading the hint clears it, so the second call gives false and the user is told once.
    EXPECT_TRUE(rig.reminders->consumeWaterHint());
    EXPECT_FALSE(rig.reminders->consumeWaterHint());
}

TEST(ScheduledRemindersTest, BreaksStartsAndDrinksCloseTheScreens)
{
    // Returns a pointer because the callbacks inside Rig hold its address, which stays the same
    // while the pointer is handed over. Water keeps its default of 60 minutes and eyes gets 30, so
    // eyes comes up alone at 30 minutes and both fall due at 60.
    auto rigWith = [](const char* style) {
        auto rig = std::make_unique<Rig>([&](Preferences& p) {
            p.setBool(SettingsKeys::waterReminder, true);
            p.setBool(SettingsKeys::eyesReminder, true);
            p.setInteger(SettingsKeys::eyesReminderMinutes, 30);
            p.setText(SettingsKeys::waterReminderStyle, style);
        });
        rig->reminders->start();
        return rig;
    };
    {
        // A logged drink answers the water screen and restarts its clock.
        auto rig = rigWith("screen");
        // The first half hour brings up the eye screen, which closes itself 20 seconds into the
        // second. That leaves the screen free for water at 60 minutes.
        rig->wait(30 * kMinute);
        rig->wait(30 * kMinute);
        ASSERT_EQ(rig->reminders->shown(), Kind::water);
        rig->clock->advance(5);
        rig->reminders->drinkLogged();
        EXPECT_FALSE(rig->reminders->reminderScreenVisible());
        // Five seconds after the screen appeared, so the new hour runs from the logged drink:
        // 60:05 plus 60 minutes is 120:05.
        EXPECT_EQ(rig->reminders->waterNext(), rig->now() + 60 * kMinute);
        EXPECT_EQ(rig->drinks, 0) << "the drink was logged already";
    }
    {
        // An eye screen stays up when a drink is logged.
        auto rig = rigWith("nudge");
        rig->wait(30 * kMinute);
        ASSERT_EQ(rig->reminders->shown(), Kind::eyes);
        rig->reminders->drinkLogged();
        EXPECT_TRUE(rig->reminders->reminderScreenVisible());
        // Does nothing here because the screen on show is the eye reminder; the start of a break,
        // below, closes that one as well.
        rig->reminders->closeWaterScreen();
        EXPECT_TRUE(rig->reminders->reminderScreenVisible()) << "only the water screen closes for a Pomodoro";
        rig->reminders->pomodoroBreakStarted();
        EXPECT_FALSE(rig->reminders->reminderScreenVisible());
        EXPECT_EQ(rig->reminders->shown(), std::nullopt);
    }
    {
        // Starting a Pomodoro puts the water screen off ten minutes.
        auto rig = rigWith("screen");
        rig->wait(60 * kMinute);
        ASSERT_EQ(rig->reminders->shown(), Kind::water);
        rig->reminders->closeWaterScreen();
        EXPECT_FALSE(rig->reminders->reminderScreenVisible());
        // The same 600 seconds as the Later button, so the reminder is put off and not dropped for
        // a whole hour.
        EXPECT_EQ(rig->reminders->waterNext(), rig->now() + 600);
    }
}
