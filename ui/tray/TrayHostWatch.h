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
    // The subscription stands (it is made once the launch is done): a host
    // that came before it is seen only by asking.
    void following();

private Q_SLOTS:
    void noteHost();
};

} // namespace bexo
