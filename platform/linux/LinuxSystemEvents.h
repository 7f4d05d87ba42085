#pragma once
// System events on Linux: waking from suspend (logind's PrepareForSleep on
// the system bus), wall-clock changes (a timerfd cancelled on a clock set),
// time-zone changes (the zone file changing) and termination (SIGTERM,
// SIGINT or the Qt application quitting). Create it on the main thread
// after the QCoreApplication.

#include <memory>
#include <string>

#include "platform/SystemEvents.h"

namespace bexo {

class LinuxSystemEventsWatcher;

class LinuxSystemEvents final : public SystemEvents {
public:
    // `zoneFile` is the file whose change means a new time zone.
    explicit LinuxSystemEvents(std::string zoneFile = "/etc/localtime");
    ~LinuxSystemEvents() override;

    // Whether logind answered on the system bus (no wake events otherwise).
    bool watchesSleep() const;

private:
    std::unique_ptr<LinuxSystemEventsWatcher> watcher_;
};

} // namespace bexo
