/*
 * Acts on the press rather than the release, and activates the window first so that the action
 * runs after that request.
 */
#include "ui/controls/HotkeyFieldClick.h"

#include <QMouseEvent>

namespace bexo {

HotkeyFieldClick::HotkeyFieldClick(std::function<void()> action, QWidget* parent)
    : QWidget(parent)
    , action_(std::move(action))
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Clicking this cover must not take the keyboard focus for itself.
    setFocusPolicy(Qt::NoFocus);
}

void HotkeyFieldClick::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* w = window()) w->activateWindow();
    if (action_) action_();
    event->accept();
}

} // namespace bexo
