#include "ui/tray/OutsideClickWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace bexo {

namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

OutsideClickWatch::OutsideClickWatch(std::function<void(QPoint)> report, bool skipOwnWindows, QObject* parent)
    : QObject(parent)
    , report_(std::move(report))
    , skipOwnWindows_(skipOwnWindows)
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
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask { XIAllMasterDevices, int(sizeof bits), bits };
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    display_ = display;
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drain(); });
}

OutsideClickWatch::~OutsideClickWatch()
{
    notifier_.reset();
    if (display_) XCloseDisplay(asDisplay(display_));
}

void OutsideClickWatch::stop()
{
    notifier_.reset();
    report_ = nullptr;
}

void OutsideClickWatch::drain()
{
    Display* display = asDisplay(display_);
    bool pressed = false;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != xinputOpcode_) continue;
        if (!XGetEventData(display, cookie)) continue;
        if (cookie->evtype == XI_RawButtonPress) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            if (closesOn(raw->detail)) pressed = true;
        }
        XFreeEventData(display, cookie);
    }
    if (!pressed) return;
    // Raw events carry no position: ask where the pointer is now.
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &buttons))
        return;
    // A press on one of the app's own windows reaches that window as well,
    // which judges it itself; a position compared with a window that moved
    // or resized since the press would take it for one outside.
    if (skipOwnWindows_ && child && QWidget::find(WId(child))) return;
    // X reports device pixels; Qt's global coordinates are logical.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const QPoint at(int(rootX / ratio), int(rootY / ratio));
    // The report may end this watch: keep the callback alive while it runs.
    const auto report = report_;
    if (report) report(at);
}

Subscription OutsideClickWatch::start(std::function<void(QPoint)> report)
{
    return held(new OutsideClickWatch(std::move(report)));
}

Subscription OutsideClickWatch::startOutside(std::function<void(QPoint)> report)
{
    return held(new OutsideClickWatch(std::move(report), true));
}

Subscription OutsideClickWatch::held(OutsideClickWatch* watch)
{
    if (!watch->watching()) {
        delete watch;
        return {};
    }
    // Ended from inside its own report, so it goes on the next turn.
    return Subscription([watch] {
        watch->stop();
        watch->deleteLater();
    });
}

} // namespace bexo
