#include "ui/shell/XcbWindowFill.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include "ui/shell/QtXcbConnection.h"

namespace bexo {

bool fillOnServer(QWindow& window, const QColor& colour)
{
    xcb_connection_t* c = qtXcbConnection();
    if (!c) return false;
    // The window's visual is the screen's default, true colour of depth 24:
    // a pixel is its red, green and blue bytes.
    const std::uint32_t pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(c, static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(c);
    return true;
}

} // namespace bexo
