#pragma once
// Bexo's hot keys as GNOME custom keyboard shortcuts, for GNOME on Wayland
// where no app may take keys pressed in other apps: each action's `bexo`
// command under its combination, in the media-keys plugin's
// custom-keybindings list (the same entries GNOME's keyboard settings
// make), and taken out again. Through GSettings, so GNOME sees each change
// at once. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "app/hotkeys/HotkeyAction.h"
#include "app/hotkeys/HotkeyCombo.h"

namespace bexo {

struct GnomeCustomShortcuts {
    GnomeCustomShortcuts() = delete;

    struct Entry {
        HotkeyAction action;
        std::string name;
        std::string command;
        std::string binding; // GNOME's form: "<Control><Alt>t"
    };

    // Whether GNOME's schemas are installed (GSettings aborts on a missing one).
    static bool available();
    // Whether any of Bexo's entries is in the list.
    static bool added();
    // Puts the entries in (replacing Bexo's earlier ones) or takes all of
    // Bexo's out; false when GSettings could not write.
    static bool add(const std::vector<Entry>& entries);
    static bool remove();

    // GNOME's accelerator text of a combination; none for a key without a
    // name on this keyboard.
    static std::optional<std::string> binding(const HotkeyCombo& combo);
    // Each entry's own settings path.
    static std::string path(HotkeyAction action);
};

} // namespace bexo
