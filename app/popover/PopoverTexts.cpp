/*
 * Looks up the English template before values are filled in, so the lookup key still holds its
 * placeholders.
 */
#include "app/popover/PopoverTexts.h"

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string popoverText(std::string_view english)
{
    return localized(english);
}

std::string popoverText(std::string_view english, std::initializer_list<std::string> values)
{
    return fillPlaceholders(popoverText(english), values);
}

} // namespace bexo
