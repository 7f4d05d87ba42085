/*
 * Wraps the text catalogue for the welcome flow: the shorter overloads add the current language,
 * and format translates before it fills in numbers, so a translation is free to place its own
 * "%d".
 */
#include "app/onboarding/WelcomeTexts.h"

namespace bexo {

std::string WelcomeTexts::t(std::string_view english)
{
    return t(english, TextTables::currentLanguage());
}

std::string WelcomeTexts::t(std::string_view english, TextLanguage language)
{
    return TextTables::lookup(english, language);
}

std::string WelcomeTexts::t(TextInContext text)
{
    return TextTables::lookup(text, TextTables::currentLanguage());
}

std::string WelcomeTexts::format(std::string_view english, std::initializer_list<int> values)
{
    return format(english, values, TextTables::currentLanguage());
}

std::string WelcomeTexts::format(std::string_view english, std::initializer_list<int> values, TextLanguage language)
{
    return fillIntegers(t(english, language), values);
}

std::string fillIntegers(std::string_view format, std::initializer_list<int> values)
{
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Text that is not a "%d" with a value left is copied one character at a time, a "%" at
        // the very end included. "%d of %d" with the single value 3 gives "3 of %d"; surplus
        // values are ignored.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 'd' && next != values.end()) {
            out += std::to_string(*next++);
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

} // namespace bexo
