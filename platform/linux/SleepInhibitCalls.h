#pragma once
// The calls of the idle inhibitors on the session bus (SleepInhibitorChoice
// says which are tried, in what order): org.freedesktop.ScreenSaver,
// org.gnome.SessionManager with the idle flag, org.freedesktop.PowerManagement
// and the desktop portal's Inhibit with the idle flag. Each gives a token for
// its hold: a cookie, or the portal's request object, closed to let go. The
// X server's screen saver is no bus service: XScreenSaverSuspension holds it.

#include <QDBusMessage>
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/linux/SleepInhibitorChoice.h"

namespace bexo {

struct SleepInhibitToken {
    std::uint32_t cookie = 0; // screensaver and session manager
    QString request; // the portal's request object path
};

struct SleepInhibitCalls {
    SleepInhibitCalls() = delete;

    // Every inhibitor is told the desktop entry's id, so the desktop can
    // name the app and show its icon, and the reason in the user's language.
    static constexpr const char* applicationID = "app.bexo.Bexo";
    static QString reason();
    // The idle flag of the session manager and of the portal.
    static constexpr std::uint32_t idleFlag = 8;

    // "screensaver", "gnome-session", "power-manager", "portal",
    // "x-screensaver", for the log.
    static const char* name(SleepInhibitor inhibitor);
    // Whether the inhibitor is a service on the session bus.
    static bool onTheBus(SleepInhibitor inhibitor) { return inhibitor != SleepInhibitor::xScreenSaver; }
    // The calls of a bus inhibitor (an empty message for the X server's).
    static QDBusMessage inhibit(SleepInhibitor inhibitor);
    // The token of an answer, or none when it is not one.
    static std::optional<SleepInhibitToken> tokenOf(SleepInhibitor inhibitor, const QDBusMessage& answer);
    static QDBusMessage release(SleepInhibitor inhibitor, const SleepInhibitToken& token);
};

} // namespace bexo
