#pragma once
// The one way the views play a haptic: silent when "vesk.pull.haptics" holds
// false in the standard preferences (a key with no value at all means on).
// The app installs its standard preferences and the platform's performer at
// start; until then nothing plays.

#include "platform/HapticPerformer.h"
#include "platform/Preferences.h"

namespace bexo {

struct Haptics {
    Haptics() = delete;

    // Both are borrowed and must outlive their use; null uninstalls.
    static void install(const Preferences* standard, HapticPerformer* performer);

    static void perform(HapticPattern pattern);
    // Whether the user's setting lets haptics play (registered defaults count).
    static bool enabled(const Preferences& standard);
};

} // namespace bexo
