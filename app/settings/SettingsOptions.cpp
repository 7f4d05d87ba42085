#include "app/settings/SettingsOptions.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string title(MenuBarDisplay value)
{
    return localized(value == MenuBarDisplay::icon ? "Icon" : "Time left");
}

std::string title(RunningTimerPlace value)
{
    return localized(value == RunningTimerPlace::notch ? "Notch" : "Phone lock screen");
}

std::string pickerTitle(RunningTimerPlace value)
{
    return localized(value == RunningTimerPlace::notch ? "Notch" : "Phone");
}

std::string title(WaterReminderStyle value)
{
    return localized(value == WaterReminderStyle::nudge ? "Quiet nudge" : "Break screen");
}

} // namespace bexo
