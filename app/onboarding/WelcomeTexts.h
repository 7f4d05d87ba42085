#pragma once
// The welcome flow's texts: every text the flow shows is looked up by its
// English text in the catalogue; the few words the flow says otherwise than
// the rest of the app carry the context "welcome".

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct WelcomeTexts {
    WelcomeTexts() = delete;

    // The text to show in the app's current language.
    static std::string t(std::string_view english);
    static std::string t(std::string_view english, TextLanguage language);
    static std::string t(TextInContext text);

    // Looks the format up first, then fills each "%d" in order.
    static std::string format(std::string_view english, std::initializer_list<int> values);
    static std::string format(std::string_view english, std::initializer_list<int> values, TextLanguage language);
};

// Fills each "%d" of `format` with the next value; extra "%d"s stay as they are.
std::string fillIntegers(std::string_view format, std::initializer_list<int> values);

} // namespace bexo
