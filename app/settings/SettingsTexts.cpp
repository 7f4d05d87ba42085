/*
 * Hands settings wording to the popover's text lookup, with or without values to fill in, and adds
 * nothing itself.
 */
#include "app/settings/SettingsTexts.h"

#include "app/popover/PopoverTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string settingsText(std::string_view english)
{
    return popoverText(english);
}

std::string settingsText(std::string_view english, std::initializer_list<std::string> values)
{
    return popoverText(english, values);
}

} // namespace bexo
