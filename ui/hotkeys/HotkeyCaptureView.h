#pragma once
// The key-capturing view of a shortcut field: while active it takes the
// keyboard and forwards each key press once (as the stored key code and
// modifier mask), shortcut overrides included, so Ctrl+Q or a global key is
// recorded rather than run. Qt keys are mapped back to the stored codes.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

namespace bexo {

struct QtKeyCodes {
    QtKeyCodes() = delete;

    // The stored key code of a Qt key; none for keys without one.
    static std::optional<std::uint32_t> storedKeyCode(int qtKey);
    static std::uint32_t storedModifiers(Qt::KeyboardModifiers modifiers);
};

class HotkeyCaptureView : public QWidget {
    Q_OBJECT
public:
    explicit HotkeyCaptureView(QWidget* parent = nullptr);

    void setActive(bool active);
    bool active() const { return active_; }

    std::function<void(std::uint32_t keyCode, std::uint32_t modifiers)> onEvent;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool forward(QKeyEvent* event);

    bool active_ = false;
    quint64 lastStamp_ = ~quint64(0);
};

} // namespace bexo
