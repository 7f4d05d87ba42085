/*
 * Listens for one raw XInput2 event on a private X connection and passes the details on in
 * batches. The constructor sets display_ only after every check has passed, so an early return
 * leaves an object that hears nothing. A socket notifier then wakes drain() from the Qt event
 * loop.
 */
#include "ui/tray/XRawInput.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace bexo {

XRawInput::XRawInput(int rawEvent, std::function<void(const std::vector<int>&)> heard)
    : rawEvent_(rawEvent)
    , heard_(std::move(heard))
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int event = 0, error = 0, major = 2, minor = 0;
    if (!XQueryExtension(display, "XInputExtension", &xinputOpcode_, &event, &error)
        || XIQueryVersion(display, &major, &minor) != Success) {
        XCloseDisplay(display);
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, rawEvent);
    XIEventMask mask { XIAllMasterDevices, int(sizeof bits), bits };
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    // Sends the selection now; it would otherwise wait in Xlib's buffer while nothing else writes
    // to this connection.
    XFlush(display);
    display_ = display;
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
}

XRawInput::~XRawInput()
{
    // The notifier watches the connection's descriptor, so it goes before the connection is
    // closed.
    notifier_.reset();
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void XRawInput::stop()
{
    notifier_.reset();
    heard_ = nullptr;
}

void XRawInput::drain()
{
    auto* display = static_cast<Display*>(display_);
    std::vector<int> details;
    // Empties the queue: events Xlib has already read no longer make the socket readable.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != xinputOpcode_) continue;
        if (!XGetEventData(display, cookie)) continue;
        if (cookie->evtype == rawEvent_) details.push_back(static_cast<const XIRawEvent*>(cookie->data)->detail);
        XFreeEventData(display, cookie);
    }
    // The handler may end its watch: keep the callback alive while it runs.
    const auto heard = heard_;
    if (!details.empty() && heard) heard(details);
}

} // namespace bexo
