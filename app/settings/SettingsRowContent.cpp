/*
 * Supplies toggle wording, menu switching and the Focus menu's position for the settings rows.
 */
#include "app/settings/SettingsRowContent.h"

#include <algorithm>

#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

std::string SettingsRowContent::toggleValue(bool on)
{
    return on ? settingsText("On") : settingsText("Off");
}

namespace {

void toggleOne(PopoverState& state, bool PopoverState::*menu)
{
    // Read before closeMenus, or a second click could not tell that its own menu was open and
    // would open it again.
    const bool wasOpen = state.*menu;
    state.closeMenus();
    if (!wasOpen) state.*menu = true;
}

} // namespace

void SettingsMenus::toggleAlarmMenu(PopoverState& state)
{
    toggleOne(state, &PopoverState::alarmMenu);
}

void SettingsMenus::toggleStopMenu(PopoverState& state)
{
    toggleOne(state, &PopoverState::stopMenu);
}

void SettingsMenus::toggleFocusMenu(PopoverState& state)
{
    toggleOne(state, &PopoverState::focusMenu);
}

FocusMenuPlacement::Point FocusMenuPlacement::center(
    double pillTop, double pillRight, int currentIndex, double heightLimit)
{
    // Moves the menu up one item height per index: a button at 200 with index 2 gives top 136,
    // centre 184. The 104 is the menu's height plus a margin of 8.
    double top = std::max(pillTop - currentIndex * kItemHeight, 8.0);
    if (heightLimit - 104 >= 8)
        top = std::min(top, heightLimit - 104);
    else
        top = 8;
    return { std::min(std::max(pillRight - 62, 70.0), 290.0), top + 48 };
}

} // namespace bexo
