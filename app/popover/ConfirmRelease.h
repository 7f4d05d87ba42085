#pragma once
// The confirm step after a rope pull: the pulled length, a name, Start and
// Cancel. Start starts the timer the pull left waiting, never merely the
// focused one; when nothing starts, the step is cancelled instead.

#include <string>

namespace bexo {

class TimerModel;

struct ConfirmRelease {
    ConfirmRelease() = delete;

    enum class Outcome { started, cancelled };

    // Starts the pulled timer with the name (trimmed by the model).
    static Outcome start(TimerModel& model, const std::string& name);

    // The header's length text.
    static std::string lengthText(double seconds);
};

} // namespace bexo
