#pragma once
// The finish surfaces the shell installs on the model once, as the model is
// built: the Pomodoro pulse from then on, and the break screen and time's up
// in the notch while a status item holds them (attached when the item is
// made, taken back before it goes). Main queue only.

#include <memory>
#include <utility>

#include "app/alerts/PomodoroPulse.h"
#include "app/model/FinishSurfaces.h"

namespace bexo {

class ShellFinishSurfaces final : public FinishSurfaces {
public:
    // None: no pulse plays.
    explicit ShellFinishSurfaces(std::shared_ptr<PomodoroPulse> pulse = nullptr)
        : pulse_(std::move(pulse))
    {
    }

    // The status item's screens; none: no break screen is up and the notch
    // takes no time's up.
    void attach(FinishSurfaces* screens) { screens_ = screens; }

    bool breakScreenVisible() const override { return screens_ && screens_->breakScreenVisible(); }
    void showBreakScreen(const Uuid& timerID, PomodoroPhase ended) override
    {
        if (screens_) screens_->showBreakScreen(timerID, ended);
    }
    bool showTimesUpInNotch(const Uuid& timerID) override { return screens_ && screens_->showTimesUpInNotch(timerID); }
    void playPomodoroPulse(RingSound sound) override
    {
        if (pulse_) pulse_->play(sound);
    }

private:
    std::shared_ptr<PomodoroPulse> pulse_;
    FinishSurfaces* screens_ = nullptr;
};

} // namespace bexo
