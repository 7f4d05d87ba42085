#pragma once
// The popover menu's own state: the page, the four overlay menus (at most
// one open), the settings sub-page, and the list measures that decide how
// tall the timer list may grow. Fresh each time the popover opens.

#include <optional>
#include <vector>

#include "app/popover/PopoverPage.h"
#include "app/popover/SettingsSection.h"
#include "core/foundation/Uuid.h"
#include "core/sentence/SentencePreview.h"

namespace bexo {

struct PopoverState {
    PopoverPage page = PopoverPage::pomodoro;
    bool keepMenu = false;
    bool alarmMenu = false;
    bool stopMenu = false;
    bool focusMenu = false;
    double keepMenuContent = 0;
    double queuedSeconds = 300;
    bool lengthFromPreset = true;
    // A length the composer armed itself, until the model reports it back.
    std::optional<double> localArm;
    // The quick preset whose chip shows its length editor.
    std::optional<Uuid> editingPresetID;
    std::optional<SettingsSection> settingsSub;
    std::optional<SettingsSection> openSettingsSection;
    bool composerOpen = false;
    // The timers read so far from the composer's sentence, and whether the
    // last reading failed ("Couldn't read that").
    std::optional<SentencePreview> sentencePreview;
    bool sentenceMiss = false;
    // The miss was a length no timer takes ("13h"): the line says the limit.
    bool sentenceMissOutOfRange = false;
    // The timers just started on their own that "Undo" can take back; the
    // generation tells a pending clear whether it is still current.
    std::vector<Uuid> undoIDs;
    int undoGeneration = 0;
    bool showsAbout = false;
    bool updatesDrawerOpen = false;
    bool showWaterHint = false;
    double scrollTravel = 0;
    double timerListNatural = 0;
    double listOutside = 0;

    bool anyMenuOpen() const { return keepMenu || alarmMenu || stopMenu || focusMenu; }
    void closeMenus() { keepMenu = alarmMenu = stopMenu = focusMenu = false; }
    // The chip opens its menu, or closes it when it was open; others close.
    void toggleKeepMenu();

    // The focused timer's armed length changed while no timer is active:
    // it becomes the queued length; unless it is the composer's own arming
    // coming back, the length no longer comes from a preset.
    void armedLengthChanged(double seconds);

    // What a page change does to the rest of the state; answers whether
    // the settings page is now open (for the settings-open callback).
    bool pageChanged();

    // The tallest the timer list may be before it scrolls, on a screen of
    // that visible height: the screen's room less what stands outside the list.
    double timerListLimit(std::optional<double> visibleHeight) const;
    // Takes the measured heights of the page stack and of the timer list;
    // answers whether the panel should re-fit. `visibleHeight` is the main
    // screen's visible height (none without a screen).
    bool noteTimerMeasures(double stack, double list, std::optional<double> visibleHeight);
    // The room the popover has on a screen of that visible height.
    static double screenRoom(std::optional<double> visibleHeight);
};

} // namespace bexo
