#pragma once
// The idle inhibitors a Linux desktop offers, in the order they are tried:
// org.freedesktop.ScreenSaver (KDE, Xfce and others), org.gnome.SessionManager
// with the idle flag (GNOME), and the desktop portal's Inhibit with the idle
// flag (sandboxed and Wayland sessions). Each gives a token for its hold:
// a cookie, or the portal's request object, closed to let go.

#include <QDBusMessage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace bexo {

enum class SleepInhibitor { screenSaver, gnomeSession, portal };

constexpr std::array<SleepInhibitor, 3> kSleepInhibitorOrder {
    SleepInhibitor::screenSaver,
    SleepInhibitor::gnomeSession,
    SleepInhibitor::portal,
};

struct SleepInhibitToken {
    std::uint32_t cookie = 0; // screensaver and session manager
    QString request; // the portal's request object path
};

struct SleepInhibitCalls {
    SleepInhibitCalls() = delete;

    static constexpr const char* application = "Bexo";
    static constexpr const char* applicationID = "app.bexo.Bexo";
    static constexpr const char* reason = "Bexo Keep awake";
    // The idle flag of the session manager and of the portal.
    static constexpr std::uint32_t idleFlag = 8;

    // "screensaver", "gnome-session", "portal", for the log.
    static const char* name(SleepInhibitor inhibitor);
    static QDBusMessage inhibit(SleepInhibitor inhibitor);
    // The token of an answer, or none when it is not one.
    static std::optional<SleepInhibitToken> tokenOf(SleepInhibitor inhibitor, const QDBusMessage& answer);
    static QDBusMessage release(SleepInhibitor inhibitor, const SleepInhibitToken& token);
};

} // namespace bexo
