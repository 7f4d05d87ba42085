#pragma once
// The welcome flow's own English-to-Spanish table: every text the flow
// shows is looked up by its English text. Spanish only when the app's
// language is Spanish; a text the table lacks falls back to the water and
// journal views' table, then to the English text.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/TextLookup.h"

namespace bexo {

struct MacOnbText {
    MacOnbText() = delete;

    // The pairs in their stored order.
    static const std::vector<std::pair<std::string, std::string>>& pairs();

    // The text to show in the app's current language.
    static std::string t(std::string_view english);
    static std::string t(std::string_view english, TextLanguage language);

    // Looks the format up first, then fills each "%d" in order.
    static std::string format(std::string_view english, std::initializer_list<int> values);
    static std::string format(std::string_view english, std::initializer_list<int> values, TextLanguage language);
};

// Fills each "%d" of `format` with the next value; extra "%d"s stay as they are.
std::string fillIntegers(std::string_view format, std::initializer_list<int> values);

} // namespace bexo
