#include "ui/controls/MenuEscapeMonitor.h"

#include <QApplication>
#include <QKeyEvent>

namespace bexo {

MenuEscapeMonitor::MenuEscapeMonitor(bool armed, std::function<void()> onEscape, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    sync(armed, std::move(onEscape));
}

MenuEscapeMonitor::~MenuEscapeMonitor()
{
    remove();
}

void MenuEscapeMonitor::sync(bool armed, std::function<void()> onEscape)
{
    onEscape_ = onEscape ? std::move(onEscape) : [] {};
    const bool justArmed = armed && !armed_;
    armed_ = armed;
    // Unarmed it lets every key pass, so it does not watch at all: a watch
    // on the application sees every event of every window.
    if (!armed_) {
        remove();
    } else if (!monitor_ || justArmed) {
        remove();
        install();
    }
}

void MenuEscapeMonitor::install()
{
    if (!qApp) return;
    qApp->installEventFilter(this);
    monitor_ = true;
}

void MenuEscapeMonitor::remove()
{
    if (monitor_ && qApp) qApp->removeEventFilter(this);
    monitor_ = false;
}

bool MenuEscapeMonitor::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !armed_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->text() != QString(QChar(27))) return false;
    // The action may tear this watch down; take a copy first.
    const auto action = onEscape_;
    action();
    return true;
}

} // namespace bexo
