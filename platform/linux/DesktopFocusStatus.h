#pragma once
// Focus on Linux: the desktop's do-not-disturb. Read from the notification
// server's "Inhibited" property where the server has one, else from the
// settings portal's "show-banners" of org.gnome.desktop.notifications (banners
// off: do-not-disturb), and kept current by their change signals, which are
// taken only from the owners of those names. Where either answers we may read
// (authorized); where none does, denied. There is no permission dialog: an
// access request answers at once with the current reading.

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/FocusStatus.h"

class QDBusPendingCallWatcher;

namespace bexo {

class DesktopFocusStatus final : public QObject, public FocusStatus {
    Q_OBJECT
public:
    enum class Source { none, notificationServer, settingsPortal };

    // Asks the bus without blocking; the reading is denied until an answer
    // arrives, then `changed` fires.
    explicit DesktopFocusStatus(QDBusConnection bus = QDBusConnection::sessionBus());

    FocusReading reading() const override;
    void requestAccess(std::function<void(FocusPermission)> answer) override;

    Source source() const { return source_; }
    // True once the first probe has an answer (tests wait for it).
    bool settled() const { return settled_; }

private Q_SLOTS:
    void notificationPropertiesChanged(
        const QString& interface, const QVariantMap& changedProperties, const QStringList& invalidated);
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    void notificationServerChanged();

private:
    void probe();
    void probePortal(int generation);
    void settle(Source source, bool focused);

    QDBusConnection bus_;
    Source source_ = Source::none;
    bool focused_ = false;
    bool settled_ = false;
    int generation_ = 0; // answers of an older probe are dropped
};

} // namespace bexo
