/*
 * Converts a key combination between its numeric form, its stored text and the names shown or
 * spoken to the user. Two fixed tables supply the key names, and the modifier functions test the
 * mask bit by bit in one fixed order. storedText and fromStoredText form the round trip used for
 * preferences, so a change to either must still read what earlier runs saved.
 */
#include "app/hotkeys/HotkeyCombo.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace bexo {

// Built on the first call and shared afterwards, so the returned reference stays valid. It has no
// key in common with specials(), which means the lookup order in glyph and spokenKey does not
// affect the result.
const std::map<std::uint32_t, std::string>& HotkeyCombo::ansi()
{
    static const std::map<std::uint32_t, std::string> table {
        { 0, "A" }, { 1, "S" }, { 2, "D" }, { 3, "F" }, { 4, "H" }, { 5, "G" }, { 6, "Z" }, { 7, "X" }, { 8, "C" },
        { 9, "V" }, { 11, "B" }, { 12, "Q" }, { 13, "W" }, { 14, "E" }, { 15, "R" }, { 16, "Y" }, { 17, "T" },
        { 18, "1" }, { 19, "2" }, { 20, "3" }, { 21, "4" }, { 22, "6" }, { 23, "5" }, { 24, "=" }, { 25, "9" },
        { 26, "7" }, { 27, "-" }, { 28, "8" }, { 29, "0" }, { 30, "]" }, { 31, "O" }, { 32, "U" }, { 33, "[" },
        { 34, "I" }, { 35, "P" }, { 37, "L" }, { 38, "J" }, { 39, "'" }, { 40, "K" }, { 41, ";" }, { 42, "\\" },
        { 43, "," }, { 44, "/" }, { 45, "N" }, { 46, "M" }, { 47, "." }, { 50, "`" },
    };
    return table;
}

const std::map<std::uint32_t, std::pair<std::string, std::string>>& HotkeyCombo::specials()
{
    static const std::map<std::uint32_t, std::pair<std::string, std::string>> table {
        { 36, { "Return", "Return" } },
        { 48, { "Tab", "Tab" } },
        { 49, { "Space", "Space" } },
        { 51, { "Backspace", "Backspace" } },
        { 53, { "Esc", "Escape" } },
        { 117, { "Delete", "Delete" } },
        { 123, { "Left", "Left Arrow" } },
        { 124, { "Right", "Right Arrow" } },
        { 125, { "Down", "Down Arrow" } },
        { 126, { "Up", "Up Arrow" } },
        { 122, { "F1", "F1" } },
        { 120, { "F2", "F2" } },
        { 99, { "F3", "F3" } },
        { 118, { "F4", "F4" } },
        { 96, { "F5", "F5" } },
        { 97, { "F6", "F6" } },
        { 98, { "F7", "F7" } },
        { 100, { "F8", "F8" } },
        { 101, { "F9", "F9" } },
        { 109, { "F10", "F10" } },
        { 103, { "F11", "F11" } },
        { 111, { "F12", "F12" } },
    };
    return table;
}

std::vector<std::string> HotkeyCombo::modifierNames(std::uint32_t mask)
{
    // As Linux desktops print them.
    std::vector<std::string> names;
    // The order of these tests is the printed order, whatever order the keys were pressed in. Bits
    // outside the four masks are ignored.
    if (mask & control) names.emplace_back("Ctrl");
    if (mask & alt) names.emplace_back("Alt");
    if (mask & shift) names.emplace_back("Shift");
    if (mask & super) names.emplace_back("Super");
    return names;
}

std::string HotkeyCombo::symbols() const
{
    std::string text;
    // Every modifier brings its own plus sign, so a combination without modifiers prints as the
    // bare key.
    for (const std::string& name : modifierNames(modifiers)) text += name + "+";
    return text + glyph(keyCode);
}

std::string HotkeyCombo::glyph(std::uint32_t keyCode)
{
    if (auto it = specials().find(keyCode); it != specials().end()) return it->second.first;
    if (auto it = ansi().find(keyCode); it != ansi().end()) return it->second;
    // A code in neither table still gets a distinct label, for example "Key 200".
    return "Key " + std::to_string(keyCode);
}

std::vector<std::string> HotkeyCombo::modifierWords(std::uint32_t mask)
{
    std::vector<std::string> words;
    if (mask & control) words.emplace_back("Control");
    if (mask & alt) words.emplace_back("Alt");
    if (mask & shift) words.emplace_back("Shift");
    if (mask & super) words.emplace_back("Super");
    return words;
}

std::string HotkeyCombo::spokenKey(std::uint32_t keyCode)
{
    // These two come before the tables because ansi() would return the bare marks "." and "`"
    // instead of words.
    if (keyCode == 47) return "Period";
    if (keyCode == 50) return "Grave";
    if (auto it = specials().find(keyCode); it != specials().end()) return it->second.second;
    if (auto it = ansi().find(keyCode); it != ansi().end()) return it->second;
    return "Key " + std::to_string(keyCode);
}

std::uint32_t HotkeyCombo::storedMask(ModifierSet held)
{
    // Ctrl with Alt gives 0x1000 + 0x800 = 0x1800, which is the 6144 seen in stored text.
    return (held.control ? control : 0) | (held.alt ? alt : 0) | (held.shift ? shift : 0)
        | (held.super ? super : 0);
}

std::string HotkeyCombo::storedText() const
{
    return std::to_string(keyCode) + "," + std::to_string(modifiers);
}

std::optional<HotkeyCombo> HotkeyCombo::fromStoredText(const std::string& text)
{
    std::vector<std::string_view> pieces;
    std::string_view rest(text);
    // Splits at commas and drops empty pieces, so "17,,6144" still yields two pieces while "17,"
    // yields one and is rejected below.
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        if (!piece.empty()) pieces.push_back(piece);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (pieces.size() != 2) return std::nullopt;
    std::uint32_t values[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto [end, error] = std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), values[i]);
        // Both checks are needed: from_chars reports an error for "-1", a leading space or a value
        // above 32 bits, but for "17x" it succeeds and merely stops early, which the end pointer
        // reveals.
        if (error != std::errc() || end != pieces[i].data() + pieces[i].size()) return std::nullopt;
    }
    return HotkeyCombo { values[0], values[1] };
}

} // namespace bexo
