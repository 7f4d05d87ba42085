/*
 * Builds the popover's frameless window and turns key presses into three callbacks. A press that
 * reaches the window goes through keyAction, a pure mapping that touches no state, and
 * keyPressEvent then calls the matching callback. An unset callback is skipped, but its key still
 * counts as handled.
 */
#include "ui/popover/PopoverWindow.h"

#include <QKeyEvent>
#include <QPainterPath>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/OwnWindowType.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/popover/TileShellView.h"

namespace bexo {

PopoverWindow::PopoverWindow(QWidget* parent)
    : QWidget(parent, OwnWindowType::tool() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    OwnWindowType::markUtility(*this);
    setObjectName("chromePanel");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Bexo"));
    // A window to a screen reader, which tracks the active one.
    KitAccessibility::setRole(this, QAccessible::Window);
    resize(360, 200);
    // The tile's rounded outline, menu and confirm step alike.
    new RoundedWindowMask(*this, [](const QSizeF& size) {
        QPainterPath outline;
        outline.addRoundedRect(QRectF(QPointF(0, 0), size), TileShellView::cornerRadius, TileShellView::cornerRadius);
        return outline;
    });
}

PopoverWindow::KeyAction PopoverWindow::keyAction(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter on the number pad arrives with the keypad modifier set, so that bit is dropped first;
    // left in, such an Enter would not equal NoModifier and would not confirm.
    const Qt::KeyboardModifiers relevant = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Comma && relevant == Qt::ControlModifier) return KeyAction::settings;
    // No modifier check here, so Shift+Escape cancels too, while Shift+Return falls through to
    // none.
    if (key == Qt::Key_Escape) return KeyAction::cancel;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && relevant == Qt::NoModifier) return KeyAction::confirm;
    return KeyAction::none;
}

void PopoverWindow::keyPressEvent(QKeyEvent* event)
{
    switch (keyAction(event->key(), event->modifiers())) {
    case KeyAction::cancel:
        if (onCancel) onCancel();
        event->accept();
        return;
    case KeyAction::settings:
        if (onSettings) onSettings();
        event->accept();
        return;
    case KeyAction::confirm:
        if (onConfirm) onConfirm();
        event->accept();
        return;
    case KeyAction::none:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bexo
