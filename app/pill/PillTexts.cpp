/*
 * Hands both forms of the lookup straight to cardText, so no table or state is kept here.
 */
#include "app/pill/PillTexts.h"

#include "app/cards/CardTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string pillText(std::string_view english)
{
    return cardText(english);
}

std::string pillText(std::string_view english, std::initializer_list<std::string> values)
{
    return cardText(english, values);
}

} // namespace bexo
