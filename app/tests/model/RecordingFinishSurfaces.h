#pragma once
// Finish surfaces a test installs on a model: the break screen is up while
// `breakScreenUp`, the notch answers `notch` (none: `notchTakes`), and every
// call is kept.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/model/FinishSurfaces.h"
#include "app/model/TimerModel.h"

namespace bexo::testing {

struct RecordingFinishSurfaces final : FinishSurfaces {
    bool breakScreenUp = false;
    bool notchTakes = false;
    std::vector<std::pair<Uuid, PomodoroPhase>> breakScreens;
    std::vector<Uuid> offeredToNotch;
    std::vector<RingSound> pulses;
    // Run inside the call, as the break screen's own work would be.
    std::function<void(const Uuid&, PomodoroPhase)> whileBreakScreenShows;
    // Whether the notch showed time's up.
    std::function<bool(const Uuid&)> notch;

    bool breakScreenVisible() const override { return breakScreenUp; }
    void showBreakScreen(const Uuid& timerID, PomodoroPhase ended) override
    {
        breakScreens.emplace_back(timerID, ended);
        if (whileBreakScreenShows) whileBreakScreenShows(timerID, ended);
    }
    bool showTimesUpInNotch(const Uuid& timerID) override
    {
        offeredToNotch.push_back(timerID);
        return notch ? notch(timerID) : notchTakes;
    }
    void playPomodoroPulse(RingSound sound) override { pulses.push_back(sound); }

    // A fresh set, installed on `model`.
    static std::shared_ptr<RecordingFinishSurfaces> on(TimerModel& model)
    {
        auto surfaces = std::make_shared<RecordingFinishSurfaces>();
        model.useFinishSurfaces(surfaces);
        return surfaces;
    }
};

} // namespace bexo::testing
