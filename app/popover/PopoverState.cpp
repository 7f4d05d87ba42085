#include "app/popover/PopoverState.h"

#include <algorithm>
#include <cmath>

namespace bexo {

void PopoverState::toggleKeepMenu()
{
    const bool wasOpen = keepMenu;
    closeMenus();
    if (!wasOpen) keepMenu = true;
}

void PopoverState::armedLengthChanged(double seconds)
{
    queuedSeconds = seconds;
    const bool ownArming = localArm && std::abs(*localArm - seconds) <= 0.51;
    localArm.reset();
    if (!ownArming) lengthFromPreset = false;
}

bool PopoverState::pageChanged()
{
    closeMenus();
    openSettingsSection.reset();
    // The composer's field starts empty on its page's return, so what was
    // said about its old text goes with it.
    sentenceMiss = false;
    sentenceMissOutOfRange = false;
    if (page == PopoverPage::settings) return true;
    settingsSub.reset();
    showsAbout = false;
    updatesDrawerOpen = false;
    scrollTravel = 0;
    return false;
}

double PopoverState::screenRoom(std::optional<double> visibleHeight)
{
    return visibleHeight ? std::clamp(*visibleHeight - 40, 160.0, 600.0) : 600.0;
}

double PopoverState::timerListLimit(std::optional<double> visibleHeight) const
{
    const double outside = listOutside > 1 ? listOutside : 0;
    return std::max(screenRoom(visibleHeight) - outside, 64.0);
}

bool PopoverState::noteTimerMeasures(double stack, double list, std::optional<double> visibleHeight)
{
    const double before = timerListNatural > 1 ? std::min(timerListLimit(visibleHeight), timerListNatural) : 0;
    if (list > 1 && std::abs(list - timerListNatural) > 0.5) {
        timerListNatural = list;
    } else if (list <= 1 && timerListNatural != 0) {
        timerListNatural = 0;
        listOutside = 0;
        return false;
    }
    if (stack <= 1 || timerListNatural <= 1) return false;

    // The stack was measured around the list at the height the current
    // limit gave it, the first time too: what stands outside is the rest.
    const double shown = std::min(timerListLimit(visibleHeight), timerListNatural);
    const double next = std::max(stack - shown, 0.0);
    if (std::abs(next - listOutside) > 1) listOutside = next;
    return std::abs(std::min(timerListLimit(visibleHeight), timerListNatural) - before) > 1;
}

} // namespace bexo
