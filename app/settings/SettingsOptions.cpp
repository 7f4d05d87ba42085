#include "app/settings/SettingsOptions.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string title(MenuBarDisplay value)
{
    return localized(value == MenuBarDisplay::icon ? "Icon" : "Menu bar timer");
}

std::string title(RunningTimerPlace value)
{
    return localized(value == RunningTimerPlace::notch ? "Notch" : "iPhone Live Activity");
}

std::string pickerTitle(RunningTimerPlace value)
{
    return localized(value == RunningTimerPlace::notch ? "Notch" : "iPhone");
}

std::string title(WaterReminderStyle value)
{
    return localized(value == WaterReminderStyle::nudge ? "Quiet nudge" : "Break screen");
}

} // namespace bexo
