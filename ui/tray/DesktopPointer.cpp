/*
 * Polls the pointer on request: the position comes from Qt and is flipped to y up, the button from
 * a separate X connection, with Qt's state as the fallback.
 */
#include "ui/tray/DesktopPointer.h"

#include <QCursor>
#include <QGuiApplication>

#include "ui/tray/ScreenSpace.h"

#include <X11/Xlib.h>

namespace bexo {

namespace {

// One connection for the life of the process, opened on first use.
Display* x11Display()
{
    // Decided once, on the first call: a null from another platform or a failed open is kept, and
    // later calls go straight to Qt.
    static Display* display = QGuiApplication::platformName() == QLatin1String("xcb") ? XOpenDisplay(nullptr) : nullptr;
    return display;
}

} // namespace

ScreenPoint DesktopPointer::location()
{
    return ScreenSpace::toRules(QPointF(QCursor::pos()));
}

bool DesktopPointer::leftButtonHeld()
{
    if (Display* display = x11Display()) {
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int mask = 0;
        if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
            return mask & Button1Mask;
    }
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

} // namespace bexo
