#pragma once
// Watches mouse presses anywhere on the X11 desktop, also in other
// applications, while it lives: what the popover needs to close on a click
// elsewhere. It listens to XInput2 raw button events on its own display
// connection, so it grabs nothing and every press still reaches its window.
// The popover's watch leaves out presses over the app's own windows: that
// window gets them as events of its own. Under XWayland only presses over
// X windows are seen. Off X11 (or without XInput2) it watches nothing.

#include <functional>
#include <memory>

#include <QObject>
#include <QPoint>

#include "core/foundation/Signal.h"
#include "ui/tray/XRawInput.h"

namespace bexo {

class OutsideClickWatch : public QObject {
    Q_OBJECT
public:
    // `report` gets the pointer's position (Qt's global coordinates) at each
    // left or right press.
    explicit OutsideClickWatch(
        std::function<void(QPoint)> report, bool skipOwnWindows = false, QObject* parent = nullptr);
    ~OutsideClickWatch() override;

    bool watching() const { return input_.listening(); }
    // Reports nothing more; the connection closes with the watch.
    void stop();

    // A watch held by the returned subscription, of every press.
    static Subscription start(std::function<void(QPoint)> report);
    // The popover's: presses outside the app's own windows only.
    static Subscription startOutside(std::function<void(QPoint)> report);

    // Left and right buttons close the popover; the wheel (4 to 7) and the
    // middle button do not.
    static bool closesOn(int button) { return button == 1 || button == 3; }

private:
    static Subscription held(OutsideClickWatch* watch);
    void pressed(const std::vector<int>& buttons);

    std::function<void(QPoint)> report_;
    bool skipOwnWindows_ = false;
    XRawInput input_;
};

} // namespace bexo
