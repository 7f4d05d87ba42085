#pragma once
// System events that a test raises by hand.

#include "platform/SystemEvents.h"

namespace bexo {

class MemorySystemEvents final : public SystemEvents {
public:
    void sleep() { willSleep.emit(); }
    void wake() { didWake.emit(); }
    void changeClock() { clockDidChange.emit(); }
    void changeTimeZone() { timeZoneDidChange.emit(); }
    void terminate() { willTerminate.emit(); }

    // Observers currently connected to any of the four events.
    std::size_t observerCount() const
    {
        return didWake.connectionCount() + clockDidChange.connectionCount() + timeZoneDidChange.connectionCount()
            + willTerminate.connectionCount();
    }
};

} // namespace bexo
