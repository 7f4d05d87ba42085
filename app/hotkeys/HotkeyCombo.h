#pragma once
// One global hot-key combination: a key code of the classic desktop key
// table (A is 0, T is 17, Space is 49) and a modifier mask (Super 0x100,
// Shift 0x200, Alt 0x800, Ctrl 0x1000). These are the stored form; the X11
// layer maps them to keysyms and X modifiers.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bexo {

// The modifier keys held with a key.
struct ModifierSet {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;
};

struct HotkeyCombo {
    static constexpr std::uint32_t super = 0x100;
    static constexpr std::uint32_t shift = 0x200;
    static constexpr std::uint32_t alt = 0x800;
    static constexpr std::uint32_t control = 0x1000;

    std::uint32_t keyCode = 0;
    std::uint32_t modifiers = 0;

    bool operator==(const HotkeyCombo&) const = default;
    auto operator<=>(const HotkeyCombo&) const = default;

    // Key code to the character printed on the key (47 keys).
    static const std::map<std::uint32_t, std::string>& ansi();
    // Key code to (printed name, spoken name), 22 keys.
    static const std::map<std::uint32_t, std::pair<std::string, std::string>>& specials();

    // "Ctrl", "Alt", "Shift", "Super" for the modifiers present, in that order.
    static std::vector<std::string> modifierNames(std::uint32_t mask);
    static std::string glyph(std::uint32_t keyCode);
    static std::vector<std::string> modifierWords(std::uint32_t mask);
    static std::string spokenKey(std::uint32_t keyCode);
    // The stored mask of the modifiers held.
    static std::uint32_t storedMask(ModifierSet held);

    // The combination as the desktop writes it: "Ctrl+Alt+T".
    std::string symbols() const;
    // The stored text: key code, ",", modifiers ("17,6144").
    std::string storedText() const;
    // Exactly two decimal unsigned 32-bit pieces; anything else is none.
    static std::optional<HotkeyCombo> fromStoredText(const std::string& text);
};

} // namespace bexo
