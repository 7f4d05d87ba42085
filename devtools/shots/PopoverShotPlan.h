#pragma once
// What one popover page shot shows, read from its kind: the page, the
// appearance, the view state preset before rendering and the sample data
// the throwaway model is seeded with. Any text is a kind: one outside the
// known set falls through the same tests and shows the unseeded timers page.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/popover/PopoverPage.h"
#include "app/popover/SettingsSection.h"
#include "ui/design/StillPicture.h"

namespace bexo {

// The page kinds in the order the page set writes them.
inline constexpr std::array<std::string_view, 25> kPopoverShotKinds { "idle", "idle-dark", "running", "ringing",
    "pomodoro", "pomodoro-idle", "idle-once", "running-compose", "several", "rows", "rows-dark", "awake", "awake-dark",
    "settings", "settings-dark", "settings-sub-sound", "settings-sub-reminders", "settings-sub-timers",
    "settings-sub-keepAwake", "settings-sub-shortcuts", "whatsnew", "keep", "keep-dark", "journal", "journal-dark" };

// The timers, flags and runs a kind starts from.
enum class PopoverShotSeed { none, idleOnce, running, ringing, pomodoro, awake, rows, several };

// The page a kind opens on.
PopoverPage shotPage(std::string_view kind);

struct PopoverShotPlan {
    std::string kind;
    bool dark = false; // the kind ends in "-dark"
    PopoverPage page = PopoverPage::timers;
    PopoverShotSeed seed = PopoverShotSeed::none;
    // Journal runs of the past week, today's runs and water.
    bool journalSample = false;
    // Only "whatsnew" shows the what's-new card.
    bool newLookNoteSeen = true;
    // The idle Pomodoro view keeps the "Done by" line's space but hides it.
    bool hidesDoneBy = false;
    bool keepMenuOpen = false;
    bool composerOpen = false;
    bool startsOnSettings = false;
    // "settings-sub-" + a section's raw name; none for any other rest.
    std::optional<SettingsSection> settingsSub;
    // What the picture asks of the views besides the kind's page and the
    // "Done by" line (the live probes' and the parity set's states); its
    // page and `hidesDoneBy` are the plan's own.
    StillPicture still;

    static PopoverShotPlan of(std::string_view kind);

    // "mac-" + kind + "-" + language + ".png".
    static std::string fileName(std::string_view kind, std::string_view language);
};

} // namespace bexo
