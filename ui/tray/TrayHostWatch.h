#pragma once
// Notes in the log when a tray host registers with the session's
// StatusNotifierWatcher, so that the log tells when the tray icon can show
// without asking the bus at start.

#include <QObject>

namespace bexo {

class TrayHostWatch final : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject* parent = nullptr);

Q_SIGNALS:
    void hostRegistered();

private Q_SLOTS:
    void noteHost();
};

} // namespace bexo
