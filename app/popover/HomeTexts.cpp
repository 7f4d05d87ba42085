/*
 * Looks up a text in the language current at each call.
 */
#include "app/popover/HomeTexts.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string homeText(std::string_view english)
{
    return TextTables::lookup(english, TextTables::currentLanguage());
}

} // namespace bexo
