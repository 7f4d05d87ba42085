#pragma once
// The mascot's comment at the end of a Pomodoro phase, for the break screen
// and for time's up in the notch: the fitting cues go into a line bag under
// a context of the language and the situation, so a line does not come back
// within a round. Owned by the model, which hands it the settings it reads.

#include <optional>

#include "app/model/ModelField.h"
#include "core/mascot/MascotCue.h"
#include "core/mascot/MascotLineBag.h"
#include "core/mascot/MascotLine.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class MascotLines {
public:
    // The settings the lines follow, owned by whoever owns the lines.
    struct Settings {
        const ModelField<bool>& showBexo;
        const ModelField<bool>& bexoTalks;
        const ModelField<int>& workMinutes;
    };

    explicit MascotLines(Settings settings)
        : settings_(settings)
    {
    }
    MascotLines(const MascotLines&) = delete;
    MascotLines& operator=(const MascotLines&) = delete;

    // The line for the break screen of `phase`; none unless the mascot
    // shows and talks.
    std::optional<MascotRemark> forBreakScreen(PomodoroPhase phase);
    // The line for time's up in the notch after `ended`; none unless the
    // mascot shows and talks.
    std::optional<MascotRemark> forNotchTimesUp(PomodoroPhase ended);
    // Draws from the cues of `slot` that fit the focus length and the
    // skipped break, under a context of the language and the situation.
    std::optional<MascotRemark> choose(MascotMoment slot, bool skippedBreak);

    // A Pomodoro phase ended: after a break the lines of the last round may
    // come back.
    void noteRoundEnded(PomodoroPhase ending);
    // A new Pomodoro begins: every line may come again.
    void beginRound() { bag_.beginRound(); }

    // While set, the break screen's "back to it" line is one for a break
    // that was skipped.
    bool skippedBreak() const { return skippedBreak_; }
    void setSkippedBreak(bool skipped) { skippedBreak_ = skipped; }

    // The source the bag shuffles with; the system's generator when none is
    // installed (checks install a seeded one).
    void useRandom(MascotLineBag::Below below) { random_ = std::move(below); }
    const MascotLineBag& bag() const { return bag_; }

private:
    Settings settings_;
    MascotLineBag bag_;
    bool skippedBreak_ = false;
    MascotLineBag::Below random_;
};

} // namespace bexo
