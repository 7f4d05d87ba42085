/*
 * Carries the pointer's position, clicks and moves from the tray's helpers to the notch's pointer
 * interfaces; the Subscription handed back decides how long a watch runs.
 */
#include "ui/devices/notch/DesktopPointerWatch.h"

#include "ui/tray/DesktopPointer.h"
#include "ui/tray/OutsideClickWatch.h"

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
    // A watch that is not listening could never report, so the caller gets an empty Subscription.
    if (!watch->watching()) {
        delete watch;
        return {};
    }
    return Subscription([watch] {
        // stop() silences the watch at once, while deletion waits for the event loop, so a
        // subscription can end from inside the watch's own report.
        watch->stop();
        watch->deleteLater();
    });
}

RawMotionWatch::RawMotionWatch(std::function<void()> report, QObject* parent)
    : QObject(parent)
    , report_(std::move(report))
    // Many raw events make one report: the handler reads the pointer itself.
    , input_(XI_RawMotion, [this](const std::vector<int>&) {
        // The copy keeps the callable alive while it runs, even when it leads to stop(), which
        // clears report_.
        const auto tell = report_;
        if (tell) tell();
    })
{
}

RawMotionWatch::~RawMotionWatch() = default;

void RawMotionWatch::stop()
{
    input_.stop();
    report_ = nullptr;
}

} // namespace bexo
