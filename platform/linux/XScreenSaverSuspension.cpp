/*
 * Suspends the server's timers over a private X connection that the returned object owns. Each
 * failed check returns null with no connection left open, and destruction undoes the suspension
 * before closing.
 */
#include "platform/linux/XScreenSaverSuspension.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace bexo {

struct XScreenSaverSuspension::Connection {
    Display* display = nullptr;
};

std::unique_ptr<XScreenSaverSuspension> XScreenSaverSuspension::suspend()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The checks run left to right, so the version is asked for only once the extension is known
    // to be there. Version 1.0 is turned down, while 1.1 and 2.0 pass.
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)
        || !XScreenSaverQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 1)) {
        XCloseDisplay(display);
        return nullptr;
    }
    XScreenSaverSuspend(display, True);
    // Reached the server before the caller says it holds.
    XSync(display, False);
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    return std::unique_ptr<XScreenSaverSuspension>(new XScreenSaverSuspension(std::move(connection)));
}

XScreenSaverSuspension::XScreenSaverSuspension(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection))
{
}

XScreenSaverSuspension::~XScreenSaverSuspension()
{
    // Has to come before the close, which frees the display.
    XScreenSaverSuspend(connection_->display, False);
    XCloseDisplay(connection_->display);
}

} // namespace bexo
