/*
 * Takes the app's bypass windows off the X server without telling Qt, and puts them back later.
 * hold() unmaps those now shown and filters the application's events to catch later ones;
 * release() ends the filter and maps what is left in aside_. That list holds QPointers, so a
 * window deleted meanwhile reads as null and is skipped.
 */
#include "ui/screens/OverlaysAside.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "ui/shell/QtXcbConnection.h"

namespace bexo {

OverlaysAside::~OverlaysAside()
{
    release();
}

bool OverlaysAside::wanted(const QWidget* window)
{
    return window && window->isWindow() && window->isVisible()
        && (window->windowFlags() & Qt::X11BypassWindowManagerHint);
}

void OverlaysAside::setAside(QWidget* window)
{
    xcb_connection_t* connection = qtXcbConnection();
    if (!connection || !wanted(window) || !window->internalWinId()) return;
    xcb_unmap_window(connection, xcb_window_t(window->internalWinId()));
    xcb_flush(connection);
    // A window shown twice while held is unmapped twice but listed once.
    if (std::find(aside_.begin(), aside_.end(), window) == aside_.end()) aside_.emplace_back(window);
}

void OverlaysAside::hold()
{
    // Holding again first maps the earlier windows, then starts with an empty list.
    release();
    if (!qtXcbConnection()) return;
    holding_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) setAside(window);
    qApp->installEventFilter(this);
}

void OverlaysAside::release()
{
    if (!holding_) return;
    holding_ = false;
    // The application object may already be gone when the destructor gets here.
    if (qApp) qApp->removeEventFilter(this);
    std::vector<QPointer<QWidget>> aside;
    aside.swap(aside_);
    xcb_connection_t* connection = qtXcbConnection();
    if (!connection) return;
    for (const QPointer<QWidget>& window : aside) {
        // One Qt hid meanwhile stays hidden.
        if (!window || !window->isVisible() || !window->internalWinId()) continue;
        xcb_map_window(connection, xcb_window_t(window->internalWinId()));
    }
    xcb_flush(connection);
}

std::vector<QWidget*> OverlaysAside::aside() const
{
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& window : aside_)
        if (window) out.push_back(window.data());
    return out;
}

bool OverlaysAside::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown while held: Qt maps it after its show event, so it is
    // unmapped once that is done.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && (window->windowFlags() & Qt::X11BypassWindowManagerHint)) {
            QPointer<QWidget> shown(window);
            QMetaObject::invokeMethod(
                this,
                [this, shown] {
                    // By the time the queued call runs, the hold may have ended or the window may
                    // have been deleted, so both are checked again.
                    if (holding_ && shown) setAside(shown);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
