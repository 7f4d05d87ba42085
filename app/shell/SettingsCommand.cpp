/*
 * Turns the settings command into one notification, so its caller needs no reference to the
 * popover.
 */
#include "app/shell/SettingsCommand.h"

#include "app/services/AppNotificationCenter.h"

namespace bexo {

void SettingsCommand::perform(AppNotificationCenter& center)
{
    center.post(AppNotificationNames::showSettings);
}

} // namespace bexo
