#pragma once
// The actions that can have a global hot key. The raw value is also the
// number carried in the "action" entry of the shortcut notifications.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bexo {

enum class HotkeyAction : std::uint32_t {
    open = 1,
    toggle = 2,
    stopAlarm = 3,
    pomodoro = 4,
    dictate = 5,
    keepAwake = 6,
};

struct HotkeyActions {
    HotkeyActions() = delete;

    static constexpr std::array<HotkeyAction, 6> all { HotkeyAction::open, HotkeyAction::toggle,
        HotkeyAction::stopAlarm, HotkeyAction::pomodoro, HotkeyAction::dictate, HotkeyAction::keepAwake };

    static constexpr std::uint32_t rawValue(HotkeyAction action) { return static_cast<std::uint32_t>(action); }
    static constexpr std::optional<HotkeyAction> fromRawValue(std::uint64_t raw)
    {
        for (HotkeyAction action : all)
            if (rawValue(action) == raw) return action;
        return std::nullopt;
    }

    // Where the action's combination is stored.
    static std::string_view preferencesKey(HotkeyAction action);
    // The title in the current language.
    static std::string title(HotkeyAction action);
};

} // namespace bexo
