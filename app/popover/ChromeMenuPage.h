#pragma once
// The pages of the popover's menu view; `pomodoro` is the home stack.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class ChromeMenuPage { timers, pomodoro, settings, journal };

template <> struct EnumTexts<ChromeMenuPage> {
    static constexpr std::array<std::pair<ChromeMenuPage, std::string_view>, 4> table { {
        { ChromeMenuPage::timers, "timers" },
        { ChromeMenuPage::pomodoro, "pomodoro" },
        { ChromeMenuPage::settings, "settings" },
        { ChromeMenuPage::journal, "journal" },
    } };
};

} // namespace bexo
