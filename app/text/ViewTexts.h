#pragma once
// The copy of the water row, the drink menu, the water settings, parking
// thoughts and a few cards: looked up by the exact English text in the
// catalogue.

#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct ViewTexts {
    // The text to show in the app's current language.
    static std::string t(std::string_view english);
    // The same lookup for a given language.
    static std::string t(std::string_view english, TextLanguage language);
};

} // namespace bexo
