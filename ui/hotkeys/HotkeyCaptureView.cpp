/*
 * Turns the key presses a widget receives into stored key codes and modifier masks and hands them
 * to onEvent. While the view is active a press can come in two ways, as a shortcut override in
 * event() or as a plain press in keyPressEvent(); both lead to forward(), which compares time
 * stamps to report it once. Activation also grabs the keyboard for the whole application, so
 * whoever turns the view on must turn it off again.
 */
#include "ui/hotkeys/HotkeyCaptureView.h"

#include <QKeyEvent>

#include <map>

#include "app/hotkeys/HotkeyCombo.h"

namespace bexo {

// 0 is a real answer, the code of A, so a key without a code comes back as an empty optional and
// callers must not test the number itself. The codes follow no counting order (5 is 23 but 6 is
// 22), and Return and Enter share 36, so either records the same combination.
std::optional<std::uint32_t> QtKeyCodes::storedKeyCode(int qtKey)
{
    static const std::map<int, std::uint32_t> table {
        { Qt::Key_A, 0 }, { Qt::Key_S, 1 }, { Qt::Key_D, 2 }, { Qt::Key_F, 3 }, { Qt::Key_H, 4 }, { Qt::Key_G, 5 },
        { Qt::Key_Z, 6 }, { Qt::Key_X, 7 }, { Qt::Key_C, 8 }, { Qt::Key_V, 9 }, { Qt::Key_B, 11 }, { Qt::Key_Q, 12 },
        { Qt::Key_W, 13 }, { Qt::Key_E, 14 }, { Qt::Key_R, 15 }, { Qt::Key_Y, 16 }, { Qt::Key_T, 17 },
        { Qt::Key_1, 18 }, { Qt::Key_2, 19 }, { Qt::Key_3, 20 }, { Qt::Key_4, 21 }, { Qt::Key_6, 22 },
        { Qt::Key_5, 23 }, { Qt::Key_Equal, 24 }, { Qt::Key_9, 25 }, { Qt::Key_7, 26 }, { Qt::Key_Minus, 27 },
        { Qt::Key_8, 28 }, { Qt::Key_0, 29 }, { Qt::Key_BracketRight, 30 }, { Qt::Key_O, 31 }, { Qt::Key_U, 32 },
        { Qt::Key_BracketLeft, 33 }, { Qt::Key_I, 34 }, { Qt::Key_P, 35 }, { Qt::Key_L, 37 }, { Qt::Key_J, 38 },
        { Qt::Key_Apostrophe, 39 }, { Qt::Key_K, 40 }, { Qt::Key_Semicolon, 41 }, { Qt::Key_Backslash, 42 },
        { Qt::Key_Comma, 43 }, { Qt::Key_Slash, 44 }, { Qt::Key_N, 45 }, { Qt::Key_M, 46 }, { Qt::Key_Period, 47 },
        { Qt::Key_QuoteLeft, 50 }, { Qt::Key_Return, 36 }, { Qt::Key_Enter, 36 }, { Qt::Key_Tab, 48 },
        { Qt::Key_Space, 49 }, { Qt::Key_Backspace, 51 }, { Qt::Key_Escape, 53 }, { Qt::Key_Delete, 117 },
        { Qt::Key_Left, 123 }, { Qt::Key_Right, 124 }, { Qt::Key_Down, 125 }, { Qt::Key_Up, 126 },
        { Qt::Key_F1, 122 }, { Qt::Key_F2, 120 }, { Qt::Key_F3, 99 }, { Qt::Key_F4, 118 }, { Qt::Key_F5, 96 },
        { Qt::Key_F6, 97 }, { Qt::Key_F7, 98 }, { Qt::Key_F8, 100 }, { Qt::Key_F9, 101 }, { Qt::Key_F10, 109 },
        { Qt::Key_F11, 103 }, { Qt::Key_F12, 111 },
    };
    const auto found = table.find(qtKey);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::uint32_t QtKeyCodes::storedModifiers(Qt::KeyboardModifiers modifiers)
{
    return HotkeyCombo::storedMask({ .control = modifiers.testFlag(Qt::ControlModifier),
        .alt = modifiers.testFlag(Qt::AltModifier),
        .shift = modifiers.testFlag(Qt::ShiftModifier),
        .super = modifiers.testFlag(Qt::MetaModifier) });
}

HotkeyCaptureView::HotkeyCaptureView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void HotkeyCaptureView::setActive(bool active)
{
    // A repeated call changes nothing, which keeps the keyboard's grabs and releases in pairs.
    if (active == active_) return;
    active_ = active;
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
    if (active) {
        setFocus(Qt::OtherFocusReason);
        grabKeyboard();
    } else {
        releaseKeyboard();
        if (hasFocus()) clearFocus();
    }
}

// True means the press is used up, even if it recorded nothing. False comes back only while
// inactive, and the press then takes Qt's usual way.
bool HotkeyCaptureView::forward(QKeyEvent* key)
{
    if (!active_) return false;
    // Modifier keys on their own record nothing (and leave the stamp alone).
    const auto code = QtKeyCodes::storedKeyCode(key->key());
    if (!code) return true;
    // A press can arrive both as an override and as a key press: once only.
    const quint64 stamp = key->timestamp();
    if (stamp == lastStamp_) return true;
    lastStamp_ = stamp;
    if (onEvent) onEvent(*code, QtKeyCodes::storedModifiers(key->modifiers()));
    return true;
}

bool HotkeyCaptureView::event(QEvent* event)
{
    // Escape comes as the key press itself, which the page's Escape watch
    // sees first while the recording still stands: it ends the recording
    // there and goes no further.
    if (event->type() == QEvent::ShortcutOverride && active_
        && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
        forward(static_cast<QKeyEvent*>(event));
        // An accepted override makes Qt deliver the key as an ordinary press instead of running
        // the shortcut. That second arrival carries the same time stamp, so forward() drops it.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void HotkeyCaptureView::keyPressEvent(QKeyEvent* event)
{
    if (forward(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bexo
