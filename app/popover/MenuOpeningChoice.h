#pragma once
// Where the popover opens and on which timer: a ringing plain timer first,
// then a ringing Pomodoro, then running plain timers, else the Pomodoro
// page. Dictation always opens the timers page.

#include <optional>

#include "app/popover/PopoverPage.h"
#include "core/foundation/Uuid.h"

namespace bexo {

class TimerModel;

struct MenuOpeningChoice {
    PopoverPage page = PopoverPage::pomodoro;
    std::optional<Uuid> focusID;

    bool operator==(const MenuOpeningChoice&) const = default;

    static MenuOpeningChoice of(const TimerModel& model, bool dictating);
    // The timer the panel focuses before it presents the menu.
    static std::optional<Uuid> openingFocusID(const TimerModel& model, bool dictating)
    {
        return of(model, dictating).focusID;
    }
};

} // namespace bexo
