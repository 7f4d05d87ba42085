/*
 * Forwards row texts to settingsText unchanged, so rows share the lookup and value filling of the
 * other settings texts.
 */
#include "app/settings/SettingsRowTexts.h"

#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string settingsRowText(std::string_view english)
{
    return settingsText(english);
}

std::string settingsRowText(std::string_view english, std::initializer_list<std::string> values)
{
    return settingsText(english, values);
}

} // namespace bexo
