#pragma once
// The popover's window: frameless, floating above other windows, able to
// take the keyboard. Escape asks to cancel; Ctrl+comma asks for the
// settings; Return that no focused control took asks to confirm.

#include <functional>

#include <QWidget>

class QKeyEvent;

namespace bexo {

class PopoverWindow : public QWidget {
    Q_OBJECT
public:
    explicit PopoverWindow(QWidget* parent = nullptr);

    std::function<void()> onSettings;
    std::function<void()> onCancel;
    std::function<void()> onConfirm;

    enum class KeyAction { none, cancel, settings, confirm };
    // Ctrl+comma only with Control alone (Shift, Alt or Meta added is not it).
    static KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace bexo
