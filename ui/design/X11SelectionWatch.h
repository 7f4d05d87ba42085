#pragma once
// Follows the owner of one of the X server's manager selections (a
// compositor's `_NET_WM_CM_S<screen>`, a tray's `_NET_SYSTEM_TRAY_S<screen>`)
// through the XFIXES extension, on Qt's own connection: tells once, a turn
// later, whenever the selection gains or loses its owner. Off X it sees no
// owner and never tells. Main thread only.

#include <string>

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace bexo {

class X11SelectionWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // `prefix` is the selection's name without the screen number.
    explicit X11SelectionWatch(const std::string& prefix, QObject* parent = nullptr);
    ~X11SelectionWatch() override;

    // Whether the selection has an owner, as last read.
    bool owned() const { return owned_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void ownerChanged(bool owned);

private:
    bool readOwner() const;

    unsigned long selection_ = 0;
    // The first event number of the XFIXES extension; -1 without it.
    int fixesEvent_ = -1;
    bool owned_ = false;
    bool readQueued_ = false;
};

} // namespace bexo
