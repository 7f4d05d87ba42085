#pragma once
// The rows of the settings pages, by name: one per line of the rows' table
// (app/settings/SettingsRowTable.h), in its order.

namespace bexo {

enum class SettingsRowID {
#define BEXO_SETTINGS_ROW(name, ...) name,
#include "app/settings/SettingsRowTable.h"
#undef BEXO_SETTINGS_ROW
};

} // namespace bexo
