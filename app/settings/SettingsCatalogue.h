#pragma once
// Which settings rows each sub-page lists and how they group into bands: a
// band is a run of neighbouring rows of one place, which one layout family
// draws together. Read from the rows' table afresh each time a sub-page is
// drawn.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/popover/SettingsSection.h"
#include "app/settings/SettingsRows.h"

namespace bexo {

// What of the running app decides which rows a section lists.
struct SettingsListing {
    bool screenHasNotch = false; // a built-in display with a camera housing
    bool syncOn = false; // the model holds its key-value sync link
    // A device that gives haptic feedback; Linux has none, so the haptics
    // switch is not listed (its setting keeps its stored value).
    bool hapticDevice = false;
    // A companion phone that can show the running timer; none on Linux, so
    // the running-timer place is not listed either.
    bool companionTimer = false;
};

struct SettingsBand {
    SettingsPlace place;
    std::vector<SettingsRowID> rows; // never empty, in catalogue order

    // The first row's raw text, a hyphen and the place ("openAtLogin-toggle").
    std::string id() const;
    bool operator==(const SettingsBand&) const = default;
};

struct SettingsCatalogue {
    SettingsCatalogue() = delete;

    static SettingsPlace place(SettingsRowID row);
    // The sub-page that lists the row, or none.
    static std::optional<SettingsSection> section(SettingsRowID row, const SettingsListing& listing);
    static std::vector<SettingsBand> bands(
        SettingsSection section, const std::set<SettingsRowID>& skipping, const SettingsListing& listing);
    // The rows the main settings page shows in its own form; sub-pages skip them.
    static const std::set<SettingsRowID>& onMainSettingsPage();
    // The sub-page's title in the current language.
    static std::string title(SettingsSection section);
};

} // namespace bexo
