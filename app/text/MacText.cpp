/*
 * Looks up texts by their English wording through TextTables, in the current or a given language.
 */
#include "app/text/MacText.h"

namespace bexo {

std::string MacText::t(std::string_view english)
{
    return t(english, TextTables::currentLanguage());
}

std::string MacText::t(std::string_view english, TextLanguage language)
{
    return TextTables::lookup(english, language);
}

} // namespace bexo
