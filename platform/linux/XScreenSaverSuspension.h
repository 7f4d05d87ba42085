#pragma once
// The X server's own screen saver and DPMS timers, suspended for as long as
// this lives (XScreenSaverSuspend of the MIT-SCREEN-SAVER extension). The
// suspension belongs to a connection of its own, so it ends with the object
// or with the process, whatever way it ends.

#include <memory>

namespace bexo {

class XScreenSaverSuspension final {
public:
    // Suspends on the X server of DISPLAY; none when there is no server or it
    // lacks the extension (version 1.1 brought the suspension).
    static std::unique_ptr<XScreenSaverSuspension> suspend();
    ~XScreenSaverSuspension();

    XScreenSaverSuspension(const XScreenSaverSuspension&) = delete;
    XScreenSaverSuspension& operator=(const XScreenSaverSuspension&) = delete;

private:
    struct Connection;
    explicit XScreenSaverSuspension(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> connection_;
};

} // namespace bexo
