#pragma once
// The desktop's appearance, motion and contrast settings as its portal
// (org.freedesktop.portal.Settings) tells them. Nothing waits for it: the
// settings are asked without starting the portal, the views draw with the
// defaults meanwhile, and `changed` says when an answer or a change came.
// A portal that starts later is asked then.

#include <QObject>

#include "app/services/DesktopLookSettings.h"

class QDBusMessage;
class QDBusVariant;

namespace bexo {

class DesktopPortal : public QObject {
    Q_OBJECT
public:
    static DesktopPortal& shared();

    // Starts following the portal (once; later calls do nothing).
    void follow();
    const DesktopLookSettings& settings() const { return settings_; }

    // A setting's value as the portal sends it (a variant, sometimes
    // wrapped twice; KDE's are texts): a number, a boolean as 1 or 0, or
    // none when it is neither.
    static std::optional<double> number(const QVariant& value);

Q_SIGNALS:
    // The appearance, motion or contrast the desktop asks for changed.
    void changed();

private:
    DesktopPortal() = default;
    void readAll();
    void answered(int generation, int index, const QDBusMessage& reply);
    void take(const QString& nameSpace, const QString& key, std::optional<double> value);
    Q_SLOT void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

    DesktopLookSettings settings_;
    bool following_ = false;
    int generation_ = 0;
};

} // namespace bexo
