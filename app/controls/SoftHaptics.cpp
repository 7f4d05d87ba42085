/*
 * Plays a haptic when a performer is installed and the stored setting allows it.
 */
#include "app/controls/SoftHaptics.h"

#include "app/settings/StoredSettings.h"

namespace bexo {

namespace {

// These pointers are private to this code, so Haptics::install does not set them;
// SoftHaptics::install must be called as well.
const Preferences* standardPreferences = nullptr;
HapticPerformer* performer = nullptr;

} // namespace

void SoftHaptics::install(const Preferences* standard, HapticPerformer* haptics)
{
    standardPreferences = standard;
    performer = haptics;
}

bool SoftHaptics::enabled(const Preferences& standard)
{
    if (!standard.value(SettingsKeys::pullHaptics)) return true;
    return standard.boolean(SettingsKeys::pullHaptics, false);
}

void SoftHaptics::perform(HapticPattern pattern)
{
    if (!performer) return;
    if (standardPreferences && !enabled(*standardPreferences)) return;
    performer->perform(pattern, HapticTime::now);
}

} // namespace bexo
