#include "ui/shell/XcbWindowFill.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace bexo {

bool fillOnServer(QWindow& window, const QColor& colour)
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    // The window's visual is the screen's default, true colour of depth 24:
    // a pixel is its red, green and blue bytes.
    const std::uint32_t pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(c, static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(c);
    return true;
}

} // namespace bexo
