/*
 * Filters the table of settings rows down to those a sub-page lists and groups them into bands for
 * layout. A row must pass its listing condition, belong to the section and not be in the caller's
 * skip set. Bands follow the table's order, so moving a row in the table can split or join bands.
 * The set of main-page rows is meant to be usable as that skip set.
 */
#include "app/settings/SettingsCatalogue.h"

#include "app/settings/SettingsTexts.h"

namespace bexo {

namespace {

// Tests a row's listing condition against the running app's state. The switch has no default, so
// compilers that warn about unhandled enumerators can point out a new condition; until it is
// handled, its rows stay unlisted through the final return.
bool holds(SettingsRowListed listed, const SettingsListing& listing)
{
    switch (listed) {
    case SettingsRowListed::always:
        return true;
    case SettingsRowListed::withoutNotch:
        return !listing.screenHasNotch;
    case SettingsRowListed::withNotch:
        return listing.screenHasNotch;
    case SettingsRowListed::withHapticDevice:
        return listing.hapticDevice;
    case SettingsRowListed::withCompanionTimer:
        return listing.syncOn && listing.companionTimer;
    }
    return false;
}

// Full-width and footer rows stand alone; every other place gathers its
// neighbours into one band.
bool gathers(SettingsPlace place)
{
    return place != SettingsPlace::fullWidth && place != SettingsPlace::footer;
}

} // namespace

std::string SettingsBand::id() const
{
    // Reads the first row without a check, so a band must hold at least one. `bands` ensures this
    // by creating each band with a row in it.
    return std::string(settingsRowId(rows.front())) + "-" + std::string(toText(place));
}

SettingsPlace SettingsCatalogue::place(SettingsRowID row)
{
    return SettingsRows::of(row).place;
}

std::optional<SettingsSection> SettingsCatalogue::section(SettingsRowID row, const SettingsListing& listing)
{
    const SettingsRow& line = SettingsRows::of(row);
    // A row whose condition fails answers none, just like a row that has no section in the table.
    return holds(line.listed, listing) ? line.section : std::nullopt;
}

std::vector<SettingsBand> SettingsCatalogue::bands(
    SettingsSection section, const std::set<SettingsRowID>& skipping, const SettingsListing& listing)
{
    std::vector<SettingsBand> bands;
    for (const SettingsRow& row : SettingsRows::all()) {
        // An empty optional compares unequal to every section, so unlisted rows drop out here too.
        if (SettingsCatalogue::section(row.id, listing) != section || skipping.contains(row.id)) continue;
        // Only kept rows count as neighbours, so a skipped row between two of the same place does
        // not split their band. Two kept toggle rows followed by two footer rows give three bands:
        // one with both toggles, then one for each footer row.
        if (!bands.empty() && bands.back().place == row.place && gathers(row.place))
            bands.back().rows.push_back(row.id);
        else
            bands.push_back({ row.place, { row.id } });
    }
    return bands;
}

const std::set<SettingsRowID>& SettingsCatalogue::onMainSettingsPage()
{
    // Built on the first call and kept for the life of the program. That works because membership
    // depends only on the table, not on a listing, and it lets callers hold the returned
    // reference.
    static const std::set<SettingsRowID> rows = [] {
        std::set<SettingsRowID> main;
        for (const SettingsRow& row : SettingsRows::all())
            if (row.onMainPage) main.insert(row.id);
        return main;
    }();
    return rows;
}

std::string SettingsCatalogue::title(SettingsSection section)
{
    switch (section) {
    case SettingsSection::general:
        return settingsText("General");
    case SettingsSection::reminders:
        return settingsText("Reminders");
    case SettingsSection::pomodoro:
        return settingsText("Pomodoro");
    case SettingsSection::timers:
        return settingsText("Quick timers");
    case SettingsSection::sound:
        return settingsText("Sound");
    case SettingsSection::shortcuts:
        return settingsText("Shortcuts");
    case SettingsSection::keepAwake:
        return settingsText("Keep awake");
    case SettingsSection::look:
        return settingsText("Appearance");
    case SettingsSection::sync:
        return settingsText("Sync");
    }
    return {};
}

} // namespace bexo
