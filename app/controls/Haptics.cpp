/*
 * Plays a haptic through the installed performer if the stored setting allows it.
 */
#include "app/controls/Haptics.h"

#include "app/settings/StoredSettings.h"

namespace bexo {

namespace {

const Preferences* standardPreferences = nullptr;
HapticPerformer* performer = nullptr;

} // namespace

void Haptics::install(const Preferences* standard, HapticPerformer* haptics)
{
    standardPreferences = standard;
    performer = haptics;
}

bool Haptics::enabled(const Preferences& standard)
{
    // The missing key must be caught first, because the read below falls back to false and would
    // switch haptics off.
    if (!standard.value(SettingsKeys::pullHaptics)) return true;
    return standard.boolean(SettingsKeys::pullHaptics, false);
}

void Haptics::perform(HapticPattern pattern)
{
    if (!performer) return;
    // Without installed preferences the setting is not consulted.
    if (standardPreferences && !enabled(*standardPreferences)) return;
    performer->perform(pattern, HapticTime::now);
}

} // namespace bexo
