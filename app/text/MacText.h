#pragma once
// The app's own English-to-Spanish table for the copy of the water row, the
// drink menu, the water settings, parking thoughts and a few cards: looked up
// by the exact English text, Spanish only when the app's language is Spanish.

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/TextLookup.h"

namespace bexo {

struct MacText {
    // English text to Spanish text, built once on first use.
    static const std::unordered_map<std::string, std::string>& spanish();
    // The text to show in the app's current language.
    static std::string t(std::string_view english);
    // The same lookup for a given language.
    static std::string t(std::string_view english, TextLanguage language);
};

} // namespace bexo
