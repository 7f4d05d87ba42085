/*
 * Flips a bound flag without comparing first, since the opposite value is by definition a change
 * worth a haptic.
 */
#include "app/controls/ToggleRowValue.h"

#include "app/controls/Haptics.h"
#include "core/text/TextLookup.h"

namespace bexo {

void ToggleRowValue::flip(const Binding<bool>& isOn)
{
    isOn.set(!isOn());
    Haptics::perform(HapticPattern::levelChange);
}

std::string ToggleRowValue::spoken(bool isOn)
{
    return isOn ? localized("On") : localized("Off");
}

} // namespace bexo
