#include "ui/settings/SettingsRowDelegates.h"

namespace bexo {

SettingsRowBuilder::Delegates SettingsRowDelegates::make(std::shared_ptr<TimerModel>, SettingsHaptics*)
{
    SettingsRowBuilder::Delegates delegates;
    // The reminder rows, the preset fields, the keep-awake minutes rows and
    // the About entry plug in here as their pages provide them.
    return delegates;
}

void SettingsRowDelegates::fillIn(
    SettingsRowBuilder::Delegates& delegates, std::shared_ptr<TimerModel> model, SettingsHaptics* haptics)
{
    const SettingsRowBuilder::Delegates made = make(std::move(model), haptics);
    if (!delegates.waterReminderRow) delegates.waterReminderRow = made.waterReminderRow;
    if (!delegates.eyesReminderRow) delegates.eyesReminderRow = made.eyesReminderRow;
    if (!delegates.presetsRow) delegates.presetsRow = made.presetsRow;
    if (!delegates.aboutEntry) delegates.aboutEntry = made.aboutEntry;
    if (!delegates.keepAwakeMinutesRow) delegates.keepAwakeMinutesRow = made.keepAwakeMinutesRow;
}

} // namespace bexo
