/*
 * Runs its action on mouse press, not release, after asking for its window to be activated. It
 * never takes keyboard focus from a click.
 */
#include "ui/controls/ShortcutFieldClick.h"

#include <QMouseEvent>

namespace bexo {

ShortcutFieldClick::ShortcutFieldClick(std::function<void()> action, QWidget* parent)
    : QWidget(parent)
    , action_(std::move(action))
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFocusPolicy(Qt::NoFocus);
}

void ShortcutFieldClick::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* w = window()) w->activateWindow();
    if (action_) action_();
    event->accept();
}

} // namespace bexo
