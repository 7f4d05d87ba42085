#pragma once
// What "start a timer", "pause a timer" and "add a timer" do to the model,
// shared by the three intents. Each answers the dialog to show or speak and
// whether anything changed. Main thread only.

#include <optional>
#include <string>

#include "core/text/TextLookup.h"

namespace bexo {

class TimerModel;

enum class IntentOutcome {
    done, // a timer was started, resumed, paused or added
    unchanged, // nothing to do, or the model could not do it
    range, // the length was outside 1 second to 12 hours
    unsaved, // done, but the change could not be stored
};

// "done", "unchanged", "range", "unsaved".
std::string toText(IntentOutcome outcome);

struct IntentAnswer {
    std::string dialog;
    IntentOutcome outcome = IntentOutcome::unchanged;

    bool operator==(const IntentAnswer&) const = default;
};

// While one lives, the dialogs are written in `language` (a caller's own,
// such as the terminal's that ran the command) instead of the app's.
// Main thread only; scopes nest.
class IntentReplyLanguage {
public:
    explicit IntentReplyLanguage(TextLanguage language);
    ~IntentReplyLanguage();
    IntentReplyLanguage(const IntentReplyLanguage&) = delete;
    IntentReplyLanguage& operator=(const IntentReplyLanguage&) = delete;

    // The language the dialogs are written in now.
    static TextLanguage current();

private:
    std::optional<TextLanguage> outer_;
};

struct TimerIntentActions {
    TimerIntentActions() = delete;

    static constexpr int shortestSeconds = 1;
    static constexpr int longestSeconds = 43200;

    // A plain idle or paused focused timer gets the length and starts;
    // otherwise a new timer starts beside the others.
    static IntentAnswer start(TimerModel& model, int seconds);
    // The focused timer: resumed when paused, started when idle.
    static IntentAnswer resumeOrStart(TimerModel& model);
    // The focused plain running timer, else the last plain running one.
    static IntentAnswer pause(TimerModel& model);
    // A new timer, started and focused, named when a name is given.
    static IntentAnswer added(TimerModel& model, int seconds, std::optional<std::string> name, bool announceAdded);

    // Whether any timer holds a Pomodoro now; taken before Start Pomodoro
    // runs, to tell afterwards whether it began one.
    static bool holdsPomodoro(const TimerModel& model);
    // The answer after Start Pomodoro ran: the new run's focus length, or
    // that one was already on.
    static IntentAnswer pomodoroAnswer(const TimerModel& model, bool heldPomodoroBefore);

    static std::string rangeMessage();
    static std::string notReadyMessage();
    // Callers outside the app made more timers than they may in a minute.
    static std::string tooManyAddedMessage();
};

} // namespace bexo
