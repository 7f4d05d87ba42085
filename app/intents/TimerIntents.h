#pragma once
// The timer intents as callers outside the app reach them (the session-bus
// service and the `bexo` command): start, pause, add, and stop the alarm.
// Every argument comes from another process, so each is bounded before the
// model sees it. The model is the one the application published; none
// before it exists.

#include <optional>
#include <string>
#include <string_view>

#include "app/intents/TimerIntentActions.h"

namespace bexo {

class IntentCreationBudget;
class TimerModel;

// Whom a call comes from: calls that would make a timer take one from the
// caller's budget first, at `now` (monotonic seconds). No budget: unbounded.
struct IntentCaller {
    IntentCreationBudget* budget = nullptr;
    double now = 0;
};

struct TimerIntents {
    TimerIntents() = delete;

    // Longest name kept, in user-perceived characters.
    static constexpr std::size_t longestName = 200;
    // Longest name kept, in code points: room for 200 characters of a few
    // code points each.
    static constexpr std::size_t longestNameCodePoints = 800;

    // Start a timer: without a length the focused timer resumes or starts.
    static IntentAnswer start(TimerModel* model, std::optional<double> seconds, IntentCaller caller = {});
    static IntentAnswer pause(TimerModel* model);
    // Add a timer of that length, with an optional name.
    static IntentAnswer add(
        TimerModel* model, double seconds, std::optional<std::string> name, IntentCaller caller = {});
    // Stop the alarm as the stop hot key does: the focused finished timer,
    // else the first finished one.
    static IntentAnswer stopAlarm(TimerModel* model);

    // Whole seconds of a length, or none when it is not a finite number
    // that rounds (halves away from zero) to 1 through 43200. The number is
    // tested before it is converted.
    static std::optional<int> wholeSeconds(double seconds);
    // Control, bidirectional and zero-width characters removed, then cut to
    // `longestName` characters and `longestNameCodePoints` code points;
    // malformed UTF-8 becomes U+FFFD. Trimming is left to the shortcut.
    static std::string boundedName(std::string_view name);
};

} // namespace bexo
