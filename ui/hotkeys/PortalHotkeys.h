#pragma once
// Global hot keys through the desktop portal's GlobalShortcuts interface,
// for Wayland sessions, where X grabs see no other application's keys. One
// session is created, and every action is bound in one BindShortcuts call
// with the stored combination as the preferred trigger; the desktop may let
// the user change it. Activations count only when they come from the
// portal's owner and name our session.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <map>
#include <memory>

#include "app/hotkeys/Hotkeys.h"

namespace bexo {

struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

class PortalHotkeys final : public QObject, public Hotkeys {
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.GlobalShortcuts";

    // None unless the portal on this bus offers GlobalShortcuts. The check
    // blocks (briefly) for the portal's answer; a portal in this very process
    // (tests) needs the local event loop of QDBus::BlockWithGui.
    static std::unique_ptr<PortalHotkeys> create(
        QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block);

    // Binds what is registered, once per main-queue turn.
    bool registerKey(HotkeyAction action, const HotkeyCombo& combo) override;
    void unregisterKey(HotkeyAction action) override;
    // The portal settles conflicts with the user itself.
    bool probe(const HotkeyCombo&) override { return true; }

    // "CTRL+ALT+t": the trigger form the portal takes.
    static QString trigger(const HotkeyCombo& combo);
    static QString shortcutID(HotkeyAction action);

    bool sessionReady() const { return !session_.isEmpty(); }
    int bindCount() const { return binds_; }

private Q_SLOTS:
    void onSessionResponse(uint response, const QVariantMap& results);
    void onBindResponse(uint response, const QVariantMap& results);
    void onActivated(const QDBusMessage& message);

private:
    // Tells onRefused of every wanted action and forgets them.
    void refuseWanted();
    explicit PortalHotkeys(QDBusConnection bus);
    void createSession();
    void scheduleBind();
    void bind();
    // The request object the portal will answer on, from our token.
    QString requestPath(const QString& token) const;

    QDBusConnection bus_;
    // The portal's unique bus name: the only sender heard.
    QString owner_;
    QString session_;
    std::map<HotkeyAction, HotkeyCombo> wanted_;
    bool bindPending_ = false;
    // The portal turned the session down: nothing binds in this run.
    bool refused_ = false;
    int binds_ = 0;
    int tokens_ = 0;
};

} // namespace bexo

Q_DECLARE_METATYPE(bexo::PortalShortcut)
QDBusArgument& operator<<(QDBusArgument& argument, const bexo::PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, bexo::PortalShortcut& shortcut);
