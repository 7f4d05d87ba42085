#pragma once
// The Pomodoro card after a Pomodoro was started and paused, for looking at
// it: "-BexoPomodoroStopShot <file> [-BexoShotDark]". The set-up runs on the
// throwaway model the app entry builds for screenshots, never on the
// user's: the only thing read from the user is the stored accent, read
// from the settings file without writing anything.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "core/design/Accent.h"
#include "core/foundation/Uuid.h"
#include "devtools/shots/ShotOutput.h"

namespace bexo {

class TimerModel;

struct PomodoroStopShot {
    PomodoroStopShot() = delete;

    static constexpr int kWidth = 320;

    // The accent stored under "vesk.accent" in the preferences file; coral
    // when the file, the key or a known accent is missing.
    static Accent storedAccent(const std::filesystem::path& preferencesFile);

    // Accent, no notifications, no mascot talk, no break screen; starts a
    // Pomodoro and pauses the focused timer. Answers the first paused
    // Pomodoro in slot order, if any.
    static std::optional<Uuid> prepare(TimerModel& model, Accent accent);

    // The popover's live card of the paused Pomodoro; none when the timer
    // is gone.
    using CardFactory = std::function<std::unique_ptr<QWidget>(TimerModel& model, const Uuid& timerID)>;
    static CardFactory card();

    // Prepares the model, renders the card 320 points wide at scale 2 with
    // transparency and writes it to `file` (parent folders made), else
    // prints it as a frame; failures are reported through `output`.
    static void write(TimerModel& model, Accent accent, const std::filesystem::path& file, bool dark,
        ShotOutput& output, const CardFactory& makeCard = card());
};

} // namespace bexo
