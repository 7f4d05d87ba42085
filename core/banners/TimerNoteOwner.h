#pragma once
// Which device owns a timer's notes when the shared desk lists it: the desk
// announces the timers it holds, and the phone leaves the alarm of a timer
// started on the computer to the computer.

#include <optional>
#include <set>
#include <string>

#include "core/foundation/Uuid.h"
#include "core/devices/livesync/LiveDesk.h"

namespace bexo {

struct TimerNoteOwner {
    TimerNoteOwner() = delete;

    struct LiveDeskIDs {
        std::set<std::string> all; // timers that are not stopped
        std::set<std::string> computer; // of those, the ones started on the computer
    };

    static LiveDeskIDs liveDeskIDs(const LiveDeskState& desk);
    static bool deskAnnounces(const Uuid& id, const std::optional<Uuid>& runID, const std::set<std::string>& liveDeskIDs);
    static bool companionArmsAlarm(
        const Uuid& id, const std::optional<Uuid>& runID, const std::set<std::string>& computerLiveDeskIDs);
};

// At launch: pending requests that belong to nothing live any more.
struct BannerLedger {
    BannerLedger() = delete;

    // Phase pulses always go; a time's-up banner goes unless its timer is
    // in `liveRunIDs`; anything else stays. In the given order.
    static std::vector<std::string> stale(
        const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs);
};

} // namespace bexo
