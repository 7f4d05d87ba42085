/*
 * Builds the row array at compile time by including the table with a macro that turns each line
 * into a SettingsRow, then answers lookups from it. The short aliases and field helpers above the
 * include are the vocabulary the table's lines are written in, so they must be declared first.
 */
#include "app/settings/SettingsRows.h"

#include <array>

#include "app/model/AppSettings.h"
#include "app/settings/StoredSettings.h"
#include "core/alarms/FinishSound.h"
#include "core/presets/PresetDefaults.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

using K = SettingsRowKind;
using L = SettingsRowListed;
using P = SettingsPlace;
using R = SettingsRowID;
using S = SettingsSection;
using Keys = SettingsKeys;
using M = AppSettings;

constexpr SettingsRowField flag(ModelField<bool> AppSettings::*field)
{
    return { .flag = field };
}

// Rows that give no range, such as the keep-awake options, keep 0 for both ends and an empty unit.
constexpr SettingsRowField number(
    ModelField<int> AppSettings::*field, int least = 0, int most = 0, std::string_view unit = {})
{
    return { .number = field, .least = least, .most = most, .unit = unit };
}

// E must be one of the setting types SettingsChoiceField lists, or the line does not compile.
template <class E> constexpr SettingsRowField choice(ModelField<E> AppSettings::*field)
{
    return { .choice = field };
}

constexpr SettingsRowField action(HotkeyAction action)
{
    return { .action = action };
}

constexpr std::optional<S> none = std::nullopt;

// The table's lines, each a SettingsRow with its name as id and case name.
#define BEXO_SETTINGS_ROW(name, ...) SettingsRow { R::name, #name, __VA_ARGS__ },
constexpr std::array kRows {
#include "app/settings/SettingsRowTable.h"
};
#undef BEXO_SETTINGS_ROW

} // namespace

std::span<const SettingsRow> SettingsRows::all()
{
    return kRows;
}

const SettingsRow& SettingsRows::of(SettingsRowID row)
{
    // The id serves as the index because the enum and this array are both made from the same table
    // in the same order.
    return kRows[static_cast<std::size_t>(row)];
}

std::string_view settingsRowId(SettingsRowID row)
{
    return SettingsRows::of(row).name;
}

std::optional<SettingsRowID> settingsRow(std::string_view text)
{
    for (const SettingsRow& row : kRows)
        if (row.name == text) return row.id;
    return std::nullopt;
}

} // namespace bexo
