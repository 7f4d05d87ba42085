#pragma once
// Escape from anywhere on the X11 desktop while it is held: a passive grab
// of the key on the root window (with and without Caps Lock and Num Lock),
// on a connection of its own, read through a socket notifier. A grab the
// server refuses (another client holds Escape) is reported, not retried.

#include <functional>
#include <memory>

#include <QObject>

class QSocketNotifier;

namespace bexo {

class EscapeKeyGrab : public QObject {
    Q_OBJECT
public:
    explicit EscapeKeyGrab(QObject* parent = nullptr);
    ~EscapeKeyGrab() override;

    // False off X11 or when the server refuses the grab.
    bool grab(std::function<void()> pressed);
    void release();
    bool held() const { return held_; }

private:
    void drain();

    void* display_ = nullptr;
    unsigned keycode_ = 0;
    bool held_ = false;
    std::function<void()> pressed_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace bexo
