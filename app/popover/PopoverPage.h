#pragma once
// The pages of the popover's menu view; `pomodoro` is the home stack.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class PopoverPage { timers, pomodoro, settings, journal };

template <> struct EnumTexts<PopoverPage> {
    static constexpr std::array<std::pair<PopoverPage, std::string_view>, 4> table { {
        { PopoverPage::timers, "timers" },
        { PopoverPage::pomodoro, "pomodoro" },
        { PopoverPage::settings, "settings" },
        { PopoverPage::journal, "journal" },
    } };
};

} // namespace bexo
