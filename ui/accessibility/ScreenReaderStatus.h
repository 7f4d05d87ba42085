#pragma once
// Whether a screen reader runs, as the accessibility bus's status tells
// (org.a11y.Status ScreenReaderEnabled). Asked without starting the bus's
// launcher: where it does not run nobody listens, and a launcher that
// starts later is asked then; its changes come as they happen. Until an
// answer comes the status reads off.

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace bexo {

class ScreenReaderStatus : public QObject {
    Q_OBJECT
public:
    static ScreenReaderStatus& shared();

    // Starts following the bus's status (once).
    void follow();
    bool enabled() const { return enabled_; }

private:
    ScreenReaderStatus() = default;
    void read();
    Q_SLOT void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

    bool following_ = false;
    bool enabled_ = false;
    int generation_ = 0;
};

} // namespace bexo
