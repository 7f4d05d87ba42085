/*
 * Gives one message in two shapes, a title with a separate detail or a single joined notice, each
 * passed to settingsText as whole sentences with the path filling %@.
 */
#include "app/settings/DamagedSettingsNotice.h"

#include "app/settings/SettingsTexts.h"

namespace bexo {

std::string DamagedSettingsNotice::title()
{
    return settingsText("Your settings couldn’t be read");
}

std::string DamagedSettingsNotice::detail(const std::string& copy)
{
    return settingsText("Bexo started with its defaults. The old file is kept at %@.", { copy });
}

std::string DamagedSettingsNotice::notice(const std::string& copy)
{
    return settingsText("Your settings couldn’t be read: Bexo started with its defaults. The old file is kept at %@.",
        { copy });
}

} // namespace bexo
