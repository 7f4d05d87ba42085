/*
 * Tracks whether one X selection has an owner and emits ownerChanged() when the answer flips. The
 * constructor interns the selection's atom, subscribes through XFIXES and takes a first reading;
 * nativeEventFilter() then picks the matching notices out of Qt's event stream and queues a later
 * reading. A notice is only a trigger: the state itself comes from readOwner().
 */
#include "ui/design/X11SelectionWatch.h"

#include <cstdint>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace bexo {

namespace {

Display* xDisplay()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// The XFIXES selection-notify event as it comes off the wire.
struct FixesSelectionNotice {
    // Laid directly over the raw event bytes, so the order and widths of these fields must stay as
    // they are.
    std::uint8_t responseType;
    std::uint8_t subtype;
    std::uint16_t sequence;
    std::uint32_t window;
    std::uint32_t owner;
    std::uint32_t selection;
    std::uint32_t timestamp;
    std::uint32_t selectionTimestamp;
};

} // namespace

X11SelectionWatch::X11SelectionWatch(const std::string& prefix, QObject* parent)
    : QObject(parent)
{
    Display* display = xDisplay();
    if (!display) return;
    // The prefix "_NET_WM_CM_S" on screen 0 gives "_NET_WM_CM_S0".
    const std::string name = prefix + std::to_string(DefaultScreen(display));
    selection_ = XInternAtom(display, name.c_str(), False);
    int errorBase = 0;
    if (XFixesQueryExtension(display, &fixesEvent_, &errorBase)) {
        XFixesSelectSelectionInput(display, DefaultRootWindow(display), selection_,
            XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                | XFixesSelectionClientCloseNotifyMask);
        XFlush(display);
        QCoreApplication::instance()->installNativeEventFilter(this);
    } else {
        // The -1 makes the event filter and the destructor skip their work; owned_ then keeps the
        // single reading taken below.
        fixesEvent_ = -1;
    }
    owned_ = readOwner();
}

X11SelectionWatch::~X11SelectionWatch()
{
    if (fixesEvent_ >= 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11SelectionWatch::readOwner() const
{
    Display* display = xDisplay();
    return display && selection_ && XGetSelectionOwner(display, selection_) != None;
}

bool X11SelectionWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (fixesEvent_ < 0 || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const FixesSelectionNotice*>(message);
    // The top bit only marks events sent by another client, so it is masked off. The server
    // assigns extension event numbers at run time, hence base plus offset.
    if ((event->responseType & 0x7f) != fixesEvent_ + XFixesSelectionNotify || event->selection != selection_)
        return false;
    // Read once the burst of news is over.
    if (!readQueued_) {
        readQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            readQueued_ = false;
            // If one owner leaves and another takes over before this runs, the reading equals
            // owned_ and nobody is told.
            const bool now = readOwner();
            if (now == owned_) return;
            owned_ = now;
            Q_EMIT ownerChanged(now);
        });
    }
    return false;
}

} // namespace bexo
