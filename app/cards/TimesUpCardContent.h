#pragma once
// What the coral time's-up card says and offers: its subtitle, the one
// button that moves on, and for a plain countdown five more minutes under
// the same name.

#include <string>

#include "app/model/TimerModel.h"

namespace bexo {

struct TimesUpCardContent {
    std::string title;
    // Empty: no subtitle line.
    std::string subtitle;
    // "Continue" for a Pomodoro, "Stop" for a plain timer.
    std::string mainButton;
    bool offersFiveMore = false;
    std::string fiveMoreLabel;
    std::string fiveMoreTooltip;

    static TimesUpCardContent of(const Timer& timer);

    // The main button: ends the time's-up state and stops the alarm.
    static void dismiss(TimerModel& model, const Uuid& id);
    // "+5 min": a finished plain timer leaves the list and a running
    // five-minute timer of the same name takes its place. Nothing happens
    // for a timer that is gone, not finished, or a Pomodoro.
    static bool addFiveMinutes(TimerModel& model, const Uuid& id);
};

} // namespace bexo
