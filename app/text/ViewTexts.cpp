/*
 * Passes English texts to TextTables, filling in the current language when the caller names none.
 */
#include "app/text/ViewTexts.h"

namespace bexo {

std::string ViewTexts::t(std::string_view english)
{
    return t(english, TextTables::currentLanguage());
}

std::string ViewTexts::t(std::string_view english, TextLanguage language)
{
    return TextTables::lookup(english, language);
}

} // namespace bexo
