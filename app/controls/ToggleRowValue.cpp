#include "app/controls/ToggleRowValue.h"

#include "app/controls/SoftHaptics.h"
#include "core/text/TextLookup.h"

namespace bexo {

void ToggleRowValue::flip(const Binding<bool>& isOn)
{
    isOn.set(!isOn());
    SoftHaptics::perform(HapticPattern::levelChange);
}

std::string ToggleRowValue::spoken(bool isOn)
{
    return isOn ? localized("On") : localized("Off");
}

} // namespace bexo
