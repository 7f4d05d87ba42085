#pragma once
// Which status items show on the desktop: one at a time. The tray icon
// where a tray embeds it; the status chip at the top edge where none does,
// or where the user asked for the chip alone.

namespace bexo {

enum class StatusChipSetting {
    // The chip stands in until a tray embeds the icon, and again when the
    // tray goes.
    automatic,
    // The chip alone (BEXO_STATUS_CHIP=1).
    always,
    // The tray icon alone (BEXO_STATUS_CHIP=0).
    never,
};

struct StatusItemChoice {
    // The tray icon is offered to a tray (it shows once one embeds it).
    bool tray = false;
    bool chip = false;

    static StatusItemChoice of(StatusChipSetting setting, bool trayEmbeds);

    bool operator==(const StatusItemChoice&) const = default;
};

} // namespace bexo
