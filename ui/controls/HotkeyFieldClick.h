#pragma once
// Catches a click over a shortcut field: takes the first click even when its
// window is not active, makes the window active, then runs its action; the
// click goes no further.

#include <functional>

#include <QWidget>

namespace bexo {

class HotkeyFieldClick : public QWidget {
    Q_OBJECT
public:
    explicit HotkeyFieldClick(std::function<void()> action, QWidget* parent = nullptr);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> action_;
};

} // namespace bexo
