#pragma once
// The popover's one-time note on GNOME Shell where no StatusNotifierItem
// host runs: the Shell shows no app icons in its top bar of its own, so the
// status chip stands in below the bar, and the AppIndicator extension is
// what puts Bexo in it. Told once, at the first popover that can show it;
// the stored mark keeps it from coming back.

#include <string>
#include <string_view>

namespace bexo {

class Preferences;

struct TopBarNote {
    TopBarNote() = delete;

    // Set once the note was shown.
    static constexpr std::string_view kToldKey = "bexo.topBarNote.told";

    // Whether the note is due now: on GNOME (XDG_CURRENT_DESKTOP), with no item host, while the
    // chip stands in, and never told before.
    static bool due(std::string_view currentDesktop, bool itemHost, bool chipShown, const Preferences& stored);
    // True once when due, and remembers it was told.
    static bool take(std::string_view currentDesktop, bool itemHost, bool chipShown, Preferences& stored);
    // The note, in the current language.
    static std::string text();
};

} // namespace bexo
