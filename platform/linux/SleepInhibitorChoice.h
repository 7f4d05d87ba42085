#pragma once
// Which idle inhibitors can keep this session's display awake, in the order
// they are tried. Only those that hold something are offered:
// - org.freedesktop.ScreenSaver (KDE, Xfce's screensaver, LXQt and others),
//   org.gnome.SessionManager with the idle flag (GNOME) and
//   org.freedesktop.PowerManagement.Inhibit (xfce4-power-manager) hold
//   wherever they answer, so each is asked;
// - the desktop portal's Inhibit answers on every desktop, but only the
//   backends GNOME and KDE run hand it on to the session; elsewhere (the gtk
//   backend under Xfce or sway) the answer holds nothing, so it is asked on
//   those two desktops only;
// - the X server's own screen saver and DPMS timers (the MIT-SCREEN-SAVER
//   extension) keep any X11 desktop lit, but not a Wayland session that
//   merely runs XWayland beside it, so they are tried last, on X11 only.
// No Qt here: the choice is plain logic.

#include <array>
#include <string_view>
#include <vector>

namespace bexo {

enum class SleepInhibitor { screenSaver, gnomeSession, powerManagement, portal, xScreenSaver };

// Every inhibitor, in the order they are tried where they hold.
constexpr std::array<SleepInhibitor, 5> kSleepInhibitorOrder {
    SleepInhibitor::screenSaver,
    SleepInhibitor::gnomeSession,
    SleepInhibitor::powerManagement,
    SleepInhibitor::portal,
    SleepInhibitor::xScreenSaver,
};

struct SleepInhibitEnvironment {
    std::string_view currentDesktop; // XDG_CURRENT_DESKTOP, colon-separated
    std::string_view sessionType; // XDG_SESSION_TYPE
    std::string_view waylandDisplay; // WAYLAND_DISPLAY
    std::string_view display; // DISPLAY

    static SleepInhibitEnvironment current();
};

// Whether the portal's Inhibit reaches a backend that holds: GNOME's or KDE's.
bool portalInhibitHolds(std::string_view currentDesktop);
// Whether the X server is the session's display (not XWayland beside a
// Wayland compositor).
bool xServerIsTheDisplay(const SleepInhibitEnvironment& environment);
// The inhibitors to try in this session, in order.
std::vector<SleepInhibitor> sleepInhibitorsFor(const SleepInhibitEnvironment& environment);

} // namespace bexo
