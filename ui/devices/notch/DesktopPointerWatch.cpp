#include "ui/devices/notch/DesktopPointerWatch.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include "ui/tray/DesktopPointer.h"
#include "ui/tray/OutsideClickWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace bexo {

ScreenPoint DesktopPointerService::position() const
{
    return DesktopPointer::location();
}

Subscription DesktopPointerMonitors::watchClicks(std::function<void()> onClick)
{
    return OutsideClickWatch::start([onClick = std::move(onClick)](QPoint) { onClick(); });
}

Subscription DesktopPointerMonitors::watchMoves(std::function<void()> onMove)
{
    auto* watch = new RawMotionWatch(std::move(onMove));
    if (!watch->watching()) {
        delete watch;
        return {};
    }
    return Subscription([watch] {
        watch->stop();
        watch->deleteLater();
    });
}

RawMotionWatch::RawMotionWatch(std::function<void()> report, QObject* parent)
    : QObject(parent)
    , report_(std::move(report))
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
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask { XIAllMasterDevices, int(sizeof bits), bits };
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    display_ = display;
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drain(); });
}

RawMotionWatch::~RawMotionWatch()
{
    notifier_.reset();
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void RawMotionWatch::stop()
{
    notifier_.reset();
    report_ = nullptr;
}

void RawMotionWatch::drain()
{
    auto* display = static_cast<Display*>(display_);
    bool moved = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != xinputOpcode_) continue;
        if (!XGetEventData(display, cookie)) continue;
        if (cookie->evtype == XI_RawMotion) moved = true;
        XFreeEventData(display, cookie);
    }
    // Many raw events make one report: the handler reads the pointer itself.
    const auto report = report_;
    if (moved && report) report();
}

} // namespace bexo
