#pragma once
// Events of the system the app reacts to: going to sleep and waking, a change of
// the wall clock or of the time zone, and termination. Delivered on the
// main thread.

#include "core/foundation/Signal.h"

namespace bexo {

class SystemEvents {
public:
    virtual ~SystemEvents() = default;

    // Before the machine suspends (logind's PrepareForSleep(true)).
    Signal<> willSleep;
    Signal<> didWake;
    Signal<> clockDidChange;
    Signal<> timeZoneDidChange;
    // At most once per process.
    Signal<> willTerminate;
};

} // namespace bexo
