#include "app/settings/SettingsCatalogue.h"

#include <array>

#include "app/settings/SettingsTexts.h"

namespace bexo {

namespace {

using P = SettingsPlace;
using R = SettingsRowID;

constexpr std::array<P, 35> kPlaces { P::toggle, P::toggle, P::toggle, P::toggle, P::toggle, P::toggle, P::toggle,
    P::toggle, P::toggle, P::toggle, P::fullWidth, P::fullWidth, P::quickTimers, P::quickTimers, P::pomodoro,
    P::pomodoro, P::pomodoro, P::pomodoro, P::pomodoro, P::sound, P::sound, P::sound, P::sound, P::shortcuts,
    P::shortcuts, P::shortcuts, P::shortcuts, P::shortcuts, P::keepAwake, P::keepAwake, P::fullWidth, P::fullWidth,
    P::fullWidth, P::fullWidth, P::footer };

int position(R row)
{
    return static_cast<int>(row);
}

// Every place but full-width and footer gathers neighbours into one band.
bool joinsBand(R row)
{
    const int at = position(row);
    return (at >= 0 && at <= 9) || (at >= 12 && at <= 29);
}

} // namespace

std::string SettingsBand::id() const
{
    return std::string(settingsRowId(rows.front())) + "-" + std::string(toText(place));
}

SettingsPlace SettingsCatalogue::place(SettingsRowID row)
{
    return kPlaces[static_cast<std::size_t>(position(row))];
}

std::optional<SettingsSection> SettingsCatalogue::section(SettingsRowID row, const SettingsListing& listing)
{
    using S = SettingsSection;
    switch (row) {
    case R::floatingPill:
        return listing.notchMac ? std::nullopt : std::optional(S::general);
    case R::notchTimesUp:
        return listing.notchMac ? std::optional(S::general) : std::nullopt;
    case R::runningPlace:
        return listing.syncOn && listing.phoneTimer ? std::optional(S::look) : std::nullopt;
    case R::pullHaptics:
        return listing.hapticDevice ? std::optional(S::general) : std::nullopt;
    case R::accent:
    case R::loginWarning:
    case R::quit:
        return std::nullopt;
    case R::bar:
        return S::look;
    default:
        break;
    }
    switch (place(row)) {
    case P::toggle:
        return S::general;
    case P::fullWidth:
        return S::reminders; // waterReminder and eyesReminder; the rest returned above
    case P::quickTimers:
        return S::timers;
    case P::pomodoro:
        return S::pomodoro;
    case P::sound:
        return S::sound;
    case P::shortcuts:
        return S::shortcuts;
    case P::keepAwake:
        return S::keepAwake;
    case P::footer:
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<SettingsBand> SettingsCatalogue::bands(
    SettingsSection section, const std::set<SettingsRowID>& skipping, const SettingsListing& listing)
{
    std::vector<SettingsBand> bands;
    for (const auto& [row, name] : EnumTexts<SettingsRowID>::table) {
        (void)name;
        if (SettingsCatalogue::section(row, listing) != section || skipping.contains(row)) continue;
        const SettingsPlace rowPlace = place(row);
        if (!bands.empty() && bands.back().place == rowPlace && joinsBand(row))
            bands.back().rows.push_back(row);
        else
            bands.push_back({ rowPlace, { row } });
    }
    return bands;
}

const std::set<SettingsRowID>& SettingsCatalogue::onMainSettingsPage()
{
    static const std::set<SettingsRowID> rows { R::workLength, R::breakLength, R::longLength, R::rounds, R::autoStart,
        R::alarmSound, R::bar };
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
