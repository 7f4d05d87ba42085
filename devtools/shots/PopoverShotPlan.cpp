/*
 * Turns a kind's text into the settings of one popover shot. PopoverShotPlan::of combines
 * whole-name lookups for the page and the seed with prefix and suffix tests for the flags, so the
 * fields are worked out independently of one another and no text is rejected.
 */
#include "devtools/shots/PopoverShotPlan.h"

#include <algorithm>

namespace bexo {

namespace {

constexpr std::string_view kSubPrefix = "settings-sub-";

bool among(std::string_view kind, std::initializer_list<std::string_view> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Names are compared whole, so a "-dark" variant needs an entry of its own: "ringing-dark" would
// be drawn dark but get no seed.
PopoverShotSeed seedOf(std::string_view kind)
{
    if (kind == "idle-once") return PopoverShotSeed::idleOnce;
    if (among(kind, { "running", "running-compose" })) return PopoverShotSeed::running;
    if (kind == "ringing") return PopoverShotSeed::ringing;
    if (kind == "pomodoro") return PopoverShotSeed::pomodoro;
    if (among(kind, { "awake", "awake-dark" })) return PopoverShotSeed::awake;
    if (among(kind, { "rows", "rows-dark" })) return PopoverShotSeed::rows;
    if (kind == "several") return PopoverShotSeed::several;
    return PopoverShotSeed::none;
}

} // namespace

PopoverPage shotPage(std::string_view kind)
{
    if (among(kind, { "journal", "journal-dark" })) return PopoverPage::journal;
    if (among(kind,
            { "pomodoro", "pomodoro-idle", "idle-once", "running-compose", "several", "rows", "rows-dark", "awake",
                "awake-dark", "whatsnew", "keep", "keep-dark" }))
        return PopoverPage::pomodoro;
    // Whatever follows the prefix selects the settings page, even when it names no section and
    // settingsSub stays empty.
    if (among(kind, { "settings", "settings-dark" }) || kind.starts_with(kSubPrefix)) return PopoverPage::settings;
    return PopoverPage::timers;
}

PopoverShotPlan PopoverShotPlan::of(std::string_view kind)
{
    PopoverShotPlan plan;
    plan.kind = std::string(kind);
    plan.dark = kind.ends_with("-dark");
    plan.page = shotPage(kind);
    plan.seed = seedOf(kind);
    plan.journalSample = kind.starts_with("journal");
    plan.newLookNoteSeen = kind != "whatsnew";
    plan.hidesDoneBy = kind.starts_with("keep");
    plan.keepMenuOpen = among(kind, { "keep", "keep-dark" });
    plan.composerOpen = kind == "running-compose";
    plan.startsOnSettings = kind.starts_with("settings");
    // For "settings-sub-sound" the 13 characters of the prefix are cut off and "sound" is looked
    // up as the section.
    if (kind.starts_with(kSubPrefix)) plan.settingsSub = fromText<SettingsSection>(kind.substr(kSubPrefix.size()));
    return plan;
}

std::string PopoverShotPlan::fileName(std::string_view kind, std::string_view language)
{
    return "mac-" + std::string(kind) + "-" + std::string(language) + ".png";
}

} // namespace bexo
