#include "app/controls/ToggleRowValue.h"

#include <mutex>

#include "app/controls/SoftHaptics.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

void registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish, { { "On", "Activado" }, { "Off", "Desactivado" } });
    });
}

} // namespace

void ToggleRowValue::flip(const Binding<bool>& isOn)
{
    isOn.set(!isOn());
    SoftHaptics::perform(HapticPattern::levelChange);
}

std::string ToggleRowValue::spoken(bool isOn)
{
    registerTexts();
    return localized(isOn ? "On" : "Off");
}

} // namespace bexo
