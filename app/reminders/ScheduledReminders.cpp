/*
 * Runs the water and eye reminders off one repeating check, each with its own due time. Arming
 * sets that time one interval ahead; the check compares it with the clock and waits, arms again in
 * silence or presents. Presenting arms again before the user answers, and an answer may then move
 * the time. The member shown_ records which reminder holds the screen. Setters store their value
 * at once, but the repeating check is scheduled only after start().
 */
#include "app/reminders/ScheduledReminders.h"

#include <algorithm>

#include "app/reminders/ReminderScreenCopy.h"
#include "app/reminders/ReminderTexts.h"
#include "app/services/Announcer.h"
#include "app/services/NotificationService.h"
#include "app/settings/StoredSettings.h"
#include "core/text/TextLookup.h"
#include "platform/Preferences.h"

namespace bexo {

namespace {

using K = SettingsKeys;

// The high priority of a spoken announcement.
constexpr int kAnnouncePriority = 90;

template <std::size_t N> bool allowed(const std::array<int, N>& choices, std::int64_t minutes)
{
    return std::find(choices.begin(), choices.end(), minutes) != choices.end();
}

// A key that was never stored counts as off.
bool storedFlag(const Preferences& defaults, std::string_view key)
{
    return defaults.hasStoredValue(key) && defaults.boolean(key);
}

template <std::size_t N>
int storedMinutes(const Preferences& defaults, std::string_view key, const std::array<int, N>& choices, int fallback)
{
    const std::int64_t stored = defaults.integer(key, fallback);
    // The test runs on the 64-bit value before it is narrowed, so a huge stored number can't wrap
    // into a valid choice.
    return allowed(choices, stored) ? int(stored) : fallback;
}

} // namespace

const std::vector<ScheduledReminders::Line>& ScheduledReminders::waterLines()
{
    static const std::vector<Line> lines {
        { shownText("Time for a glass of water."), { "bexo-water-glass" } },
        { shownText("Take a sip, then back to it."), { "bexo-water-sip" } },
        { shownText("Water first, then the next thing."), { "bexo-water-glass", "bexo-water-sip" } },
        { shownText("A small drink goes a long way."), { "bexo-water-glass", "bexo-water-sip" } },
    };
    return lines;
}

const std::vector<ScheduledReminders::Line>& ScheduledReminders::eyesLines()
{
    static const std::vector<Line> lines {
        { shownText("Look at something far away."), { "bexo-eyes-away" } },
        { shownText("Blink fully, a few times."), { "bexo-eyes-blink" } },
        { shownText("Let your eyes rest."), { "bexo-eyes-away", "bexo-eyes-blink" } },
        { shownText("Twenty seconds, then back."), { "bexo-eyes-away", "bexo-eyes-blink" } },
    };
    return lines;
}

ScheduledReminders::ScheduledReminders(
    NotificationService& notifications, Preferences& defaults, Dependencies dependencies)
    : notifications_(notifications)
    , defaults_(defaults)
    , deps_(std::move(dependencies))
    , screen_(deps_.panels, *deps_.scheduler)
{
    // Default answers, so the check can call both before anything else is assigned.
    pomodoroBusy = [] { return false; };
    otherBreakScreen = [] { return false; };
    // The fields are filled directly and not through the setters, so loading neither notifies nor
    // writes back. Due times stay empty until the clocks are armed.
    waterOn_ = storedFlag(defaults_, K::waterReminder);
    waterMinutes_
        = storedMinutes(defaults_, K::waterReminderMinutes, StoredSettings::waterMinuteChoices, waterFallbackMinutes);
    waterStyle_ = StoredSettings::waterStyle(defaults_);
    eyesOn_ = storedFlag(defaults_, K::eyesReminder);
    eyesMinutes_
        = storedMinutes(defaults_, K::eyesReminderMinutes, StoredSettings::eyesMinuteChoices, eyesFallbackMinutes);
}

ScheduledReminders::~ScheduledReminders() = default;

void ScheduledReminders::start()
{
    // A second call must not restart intervals that are already running.
    if (started_) return;
    started_ = true;
    resetClocks();
    updateCheck();
}

void ScheduledReminders::updateCheck()
{
    if (!started_) return;
    // Both off: a firing would do nothing, so nothing wakes the app.
    if (!waterOn_ && !eyesOn_) {
        tick_.cancel();
        return;
    }
    // Switching on the second reminder leaves the running check and its rhythm alone.
    if (tick_.scheduled()) return;
    tick_.every(*deps_.scheduler, checkSeconds, [this] { check(deps_.clock->now()); });
}

void ScheduledReminders::check(Instant now)
{
    // When both are due, water goes first; if it takes the screen, eyes finds it busy and waits a
    // whole interval.
    considerWater(now);
    considerEyes(now);
}

void ScheduledReminders::resetClocks()
{
    armWater();
    armEyes();
}

void ScheduledReminders::pomodoroBreakStarted()
{
    resetClocks();
    // With no reminder of our own showing, the screen is left alone.
    if (!shown_) return;
    shown_.reset();
    screen_.hide();
}

void ScheduledReminders::closeWaterScreen()
{
    if (shown_ != Kind::water) return;
    // Counts as Later: water returns in 10 minutes (600 seconds), replacing the full interval set
    // when the screen appeared.
    waterNext_ = deps_.clock->now() + snoozeMinutes * 60.0;
    shown_.reset();
    screen_.hide();
}

// Has the effect of Done on the screen and the clock, but doesn't call onDrank.
void ScheduledReminders::drinkLogged()
{
    if (shown_ == Kind::water) {
        shown_.reset();
        screen_.hide();
    }
    if (waterOn_) armWater();
}

// Answers true once and clears the flag. Several denied notifications before a read give a single
// hint.
bool ScheduledReminders::consumeWaterHint()
{
    if (!waterHintPending_) return false;
    willChange();
    waterHintPending_ = false;
    return true;
}

void ScheduledReminders::closeShown(Kind kind)
{
    // Switching one reminder off must not close the other one's screen.
    if (shown_ != kind) return;
    shown_.reset();
    screen_.hide();
}

void ScheduledReminders::setWaterOn(bool on)
{
    if (on == waterOn_) return;
    // Emitted before the field changes, so an observer that reads during the signal still sees the
    // old value.
    willChange();
    waterOn_ = on;
    defaults_.setBool(K::waterReminder, on);
    if (on) {
        armWater();
    } else {
        // The due time goes with the reminder; updateCheck() below then stops the check if eyes is
        // off too.
        waterNext_.reset();
        closeShown(Kind::water);
    }
    updateCheck();
}

void ScheduledReminders::setEyesOn(bool on)
{
    if (on == eyesOn_) return;
    willChange();
    eyesOn_ = on;
    defaults_.setBool(K::eyesReminder, on);
    if (on) {
        armEyes();
    } else {
        eyesNext_.reset();
        closeShown(Kind::eyes);
    }
    updateCheck();
}

void ScheduledReminders::setWaterMinutes(int minutes)
{
    // A rejected value becomes the default, stored as a change of its own.
    const bool rejected = !allowed(StoredSettings::waterMinuteChoices, minutes);
    if (rejected) minutes = waterFallbackMinutes;
    // An accepted value equal to the current one leaves the running interval alone. A rejected one
    // always goes on, so even with 60 already in force it notifies, stores 60 and restarts the
    // interval.
    if (!rejected && minutes == waterMinutes_) return;
    willChange();
    waterMinutes_ = minutes;
    defaults_.setInteger(K::waterReminderMinutes, minutes);
    if (waterOn_) armWater();
}

void ScheduledReminders::setEyesMinutes(int minutes)
{
    const bool rejected = !allowed(StoredSettings::eyesMinuteChoices, minutes);
    if (rejected) minutes = eyesFallbackMinutes;
    // As for water, with 20 as the fallback.
    if (!rejected && minutes == eyesMinutes_) return;
    willChange();
    eyesMinutes_ = minutes;
    defaults_.setInteger(K::eyesReminderMinutes, minutes);
    if (eyesOn_) armEyes();
}

void ScheduledReminders::setWaterStyle(WaterReminderStyle style)
{
    // The style is read only when a reminder is presented, so changing it leaves the due time as
    // it is.
    if (style == waterStyle_) return;
    willChange();
    waterStyle_ = style;
    defaults_.setText(K::waterReminderStyle, std::string(toText(style)));
}

// Counts from now and not from the old due time, so intervals missed during sleep don't pile up.
// At 60 minutes the next one is 3600 seconds away.
void ScheduledReminders::armWater()
{
    if (waterOn_)
        waterNext_ = deps_.clock->now() + waterMinutes_ * 60.0;
    else
        waterNext_.reset();
}

void ScheduledReminders::armEyes()
{
    if (eyesOn_)
        eyesNext_ = deps_.clock->now() + eyesMinutes_ * 60.0;
    else
        eyesNext_.reset();
}

void ScheduledReminders::considerWater(Instant now)
{
    if (!waterOn_ || !waterNext_ || now < *waterNext_) return;
    // Found 30 seconds late, the reminder is shown; at exactly 60 it still is; at 61 it is dropped
    // and a new interval starts.
    if (now - *waterNext_ > lateSeconds || pomodoroBusy()) {
        armWater();
        return;
    }
    presentWater();
}

void ScheduledReminders::considerEyes(Instant now)
{
    if (!eyesOn_ || !eyesNext_ || now < *eyesNext_) return;
    if (now - *eyesNext_ > lateSeconds || pomodoroBusy()) {
        armEyes();
        return;
    }
    presentEyes();
}

bool ScheduledReminders::breakScreenBusy() const
{
    return screen_.visible() || otherBreakScreen();
}

// The cap keeps an index in range even if the random source returns the bound itself. Neither the
// lines nor a line's stills may be empty, because size() - 1 would wrap around.
std::pair<std::string, std::string> ScheduledReminders::pick(const std::vector<Line>& lines) const
{
    const Line& line = lines[std::min(deps_.random(lines.size()), lines.size() - 1)];
    const std::string& still = line.stills[std::min(deps_.random(line.stills.size()), line.stills.size() - 1)];
    return { line.text, still };
}

void ScheduledReminders::announce(const std::string& text)
{
    if (deps_.announcer) deps_.announcer->announce(text, kAnnouncePriority);
}

void ScheduledReminders::presentWater()
{
    const auto [text, still] = pick(waterLines());
    if (waterStyle_ == WaterReminderStyle::screen) {
        if (breakScreenBusy()) {
            armWater();
            return;
        }
        shown_ = Kind::water;
        // Armed before any answer, so a screen left unanswered doesn't stop the reminders. Later
        // then shortens the wait to 10 minutes, and Done restarts the full interval from the
        // moment of the press.
        armWater();
        announce("Time for water");
        ReminderScreenContent content;
        content.still = still;
        content.sentence = text;
        content.buttons = { ReminderScreenButton::done, ReminderScreenButton::later };
        content.copies = ReminderScreenCopy::water(waterMinutes_, snoozeMinutes);
        screen_.showReminder(content, std::nullopt, [this](ReminderScreenButton button) {
            shown_.reset();
            if (button == ReminderScreenButton::later) {
                waterNext_ = deps_.clock->now() + snoozeMinutes * 60.0;
            } else if (button == ReminderScreenButton::done) {
                armWater();
                if (onDrank) onDrank();
            }
        });
        return;
    }
    // Armed before the service answers, so a denied or failed post also waits a whole interval.
    armWater();
    std::weak_ptr<int> alive = alive_;
    // The banner reads in the app's language, as the screen does.
    notifications_.postWaterNudge(reminderText(text), [this, alive](bool posted, bool denied) {
        // Must come before any use of this, which dangles once the object is gone.
        if (alive.expired()) return;
        // A denial is kept for consumeWaterHint() and nothing is spoken; the announcement waits
        // for a banner that was really posted.
        if (denied) {
            willChange();
            waterHintPending_ = true;
        } else if (posted) {
            announce("Time for water");
        }
    });
}

void ScheduledReminders::presentEyes()
{
    // Eyes has no banner to fall back on, so a busy screen costs it a whole interval.
    if (breakScreenBusy()) {
        armEyes();
        return;
    }
    const auto [text, still] = pick(eyesLines());
    shown_ = Kind::eyes;
    armEyes();
    announce("Time to rest your eyes");
    ReminderScreenContent content;
    content.still = still;
    content.sentence = text;
    content.buttons = { ReminderScreenButton::skip };
    content.copies = ReminderScreenCopy::eyes(eyesMinutes_, eyesCloseAfter);
    content.countdownLine = [](int seconds) { return ReminderScreenCopy::closesIn(seconds); };
    content.countdownSpoken = [](int seconds) { return ReminderScreenCopy::closesInSpoken(seconds); };
    // The due time isn't touched here, so the interval runs from when the screen appeared, not
    // from when it closed.
    screen_.showReminder(content, eyesCloseAfter, [this](ReminderScreenButton) { shown_.reset(); });
}

} // namespace bexo
