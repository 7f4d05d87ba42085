/*
 * Turns option values into looked-up labels; each function is a two-way test, so a value added to
 * an enum would silently take the second label.
 */
#include "app/settings/SettingsOptions.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string title(TrayDisplay value)
{
    return value == TrayDisplay::icon ? localized("Icon") : localized("Time left");
}

std::string title(RunningTimerPlace value)
{
    return value == RunningTimerPlace::notch ? localized("Notch") : localized("Phone lock screen");
}

std::string pickerTitle(RunningTimerPlace value)
{
    return value == RunningTimerPlace::notch ? localized("Notch") : localized("Phone");
}

std::string title(WaterReminderStyle value)
{
    return value == WaterReminderStyle::nudge ? localized("Quiet nudge") : localized("Break screen");
}

} // namespace bexo
