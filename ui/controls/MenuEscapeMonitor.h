#pragma once
// Closes open menus on Escape: while armed, an Escape key press anywhere in
// the app calls `onEscape` and goes no further; other keys, and every key
// while not armed, pass on. The watch is renewed each time it is armed (so
// it sees keys before the watches set up earlier), dropped while it is not,
// and removed with the widget.

#include <functional>

#include <QObject>
#include <QWidget>

namespace bexo {

class MenuEscapeMonitor : public QWidget {
    Q_OBJECT
public:
    MenuEscapeMonitor(bool armed, std::function<void()> onEscape, QWidget* parent = nullptr);
    ~MenuEscapeMonitor() override;

    // Keeps the watch in step: stores the action, renews the watch when
    // `armed` has just turned on or it is armed with none yet, drops it when
    // not armed.
    void sync(bool armed, std::function<void()> onEscape);
    bool armed() const { return armed_; }
    bool hasMonitor() const { return monitor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void remove();

    bool armed_ = false;
    std::function<void()> onEscape_ = [] {};
    bool monitor_ = false;
};

} // namespace bexo
