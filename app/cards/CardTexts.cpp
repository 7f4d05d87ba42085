/*
 * Looks a text up by its English wording and only then fills the placeholders, so the key must
 * still contain its "%@" or "%lld".
 */
#include "app/cards/CardTexts.h"

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string cardText(std::string_view english)
{
    return localized(english);
}

std::string cardText(std::string_view english, std::initializer_list<std::string> values)
{
    return fillPlaceholders(cardText(english), values);
}

} // namespace bexo
