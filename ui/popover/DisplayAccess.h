#pragma once
// Tells views when the desktop's accessibility display options (contrast,
// reduced motion) change: `token` goes up by one on each change, and
// `changed` fires. Its value means nothing; only its changes do. One
// process-wide instance, made on first use, listening to the desktop
// portal's setting changes for as long as the process runs.

#include <QObject>

class QDBusVariant;

namespace bexo {

class DisplayAccess : public QObject {
    Q_OBJECT
public:
    static DisplayAccess& shared();

    int token() const { return token_; }

    // The desktop reported a change of its display options: read them again
    // and tell every view. The portal's signal lands here; tests call it.
    void noteDisplayOptionsChanged();

Q_SIGNALS:
    void changed();

private:
    DisplayAccess();
    Q_SLOT void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

    int token_ = 0;
};

} // namespace bexo
