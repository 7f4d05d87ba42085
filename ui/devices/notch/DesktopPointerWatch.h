#pragma once
// The pointer for the notch on the X11 desktop: its position, presses
// (XInput2 raw button presses, as the popover's outside-click watch) and
// moves (XInput2 raw motion on the root window), seen also over other
// applications and grabbing nothing. A watch opens its own display
// connection only while someone subscribes; off X11 nothing is reported.

#include <memory>

#include <QObject>

#include "app/devices/notch/PointerWatch.h"
#include "ui/tray/XRawInput.h"

namespace bexo {

class DesktopPointerService final : public PointerService {
public:
    ScreenPoint position() const override;
};

class DesktopPointerMonitors final : public PointerMonitors {
public:
    Subscription watchClicks(std::function<void()> onClick) override;
    Subscription watchMoves(std::function<void()> onMove) override;
};

// Raw pointer motion anywhere on the desktop, reported at most once per
// turn of the event loop.
class RawMotionWatch : public QObject {
    Q_OBJECT
public:
    explicit RawMotionWatch(std::function<void()> report, QObject* parent = nullptr);
    ~RawMotionWatch() override;
    bool watching() const { return input_.listening(); }
    void stop();

private:
    std::function<void()> report_;
    XRawInput input_;
};

} // namespace bexo
