/*
 * Takes Escape for the whole X11 desktop and turns presses into a callback. grab() opens a private
 * display connection on first use, asks for the key and, once the server has agreed, puts a socket
 * notifier on the connection; that wakes drain(), which empties the event queue. release() gives
 * the key back but keeps the connection for a later grab(), until the destructor closes it.
 */
#include "ui/screens/EscapeKeyGrab.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace bexo {

namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// Set while a grab is asked for: Xlib's default handler would end the
// process on the refusal we want to see.
bool refused = false;
int noteRefusal(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess) refused = true;
    return 0;
}

// X matches a grab on the exact modifiers, so a lock that is on needs a mask of its own.
constexpr unsigned kLockMasks[] = { 0, LockMask, Mod2Mask, LockMask | Mod2Mask };

} // namespace

EscapeKeyGrab::EscapeKeyGrab(QObject* parent)
    : QObject(parent)
{
}

EscapeKeyGrab::~EscapeKeyGrab()
{
    release();
    if (display_) XCloseDisplay(asDisplay(display_));
}

bool EscapeKeyGrab::grab(std::function<void()> pressed)
{
    if (held_) {
        pressed_ = std::move(pressed);
        return true;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    if (!display_) display_ = XOpenDisplay(nullptr);
    Display* display = asDisplay(display_);
    if (!display) return false;
    keycode_ = XKeysymToKeycode(display, XK_Escape);
    if (!keycode_) return false;

    // XGrabKey gives no reply; a refusal comes later as an error. This sync lets earlier errors
    // reach the old handler, and the one below collects ours before that handler returns.
    XSync(display, False);
    refused = false;
    auto* previous = XSetErrorHandler(noteRefusal);
    const Window root = DefaultRootWindow(display);
    for (const unsigned mask : kLockMasks)
        XGrabKey(display, int(keycode_), mask, root, True, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (refused) {
        // Some of the four may have been granted, so all are dropped.
        for (const unsigned mask : kLockMasks) XUngrabKey(display, int(keycode_), mask, root);
        XSync(display, False);
        return false;
    }
    held_ = true;
    pressed_ = std::move(pressed);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drain(); });
    return true;
}

void EscapeKeyGrab::release()
{
    if (!held_) return;
    held_ = false;
    pressed_ = nullptr;
    notifier_.reset();
    Display* display = asDisplay(display_);
    const Window root = DefaultRootWindow(display);
    for (const unsigned mask : kLockMasks) XUngrabKey(display, int(keycode_), mask, root);
    XSync(display, False);
}

void EscapeKeyGrab::drain()
{
    Display* display = asDisplay(display_);
    // Key releases are read and dropped too; three queued presses still make one call.
    int presses = 0;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress && event.xkey.keycode == keycode_) ++presses;
    }
    // The press may end the grab: keep the callback alive while it runs.
    if (presses && held_) {
        const auto pressed = pressed_;
        if (pressed) pressed();
    }
}

} // namespace bexo
