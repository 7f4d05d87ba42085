#pragma once
// The desk record of the earlier key-value format: the stack's rows and
// focused row with the Pomodoro settings and the platform that wrote it.
// Numbers are kept as given; their ranges are the reader's business.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/stack/TimerStack.h"
#include "core/stack/StackTimer.h"

namespace bexo {

struct SyncedDesk {
    std::vector<StackTimer> timers;
    std::optional<Uuid> focusedID;
    int workMinutes = 0;
    int breakMinutes = 0;
    int longBreakMinutes = 0;
    int rounds = 0;
    bool autoStart = false;
    std::string platform;

    SyncedDesk() = default;
    SyncedDesk(std::vector<StackTimer> timers, std::optional<Uuid> focusedID, int workMinutes, int breakMinutes,
        int longBreakMinutes, int rounds, bool autoStart, std::string platform);

    // The rows and focus as a stack; nothing is checked.
    TimerStack stack() const;

    // Rows' dates are milliseconds since 1970. Every key but "focusedID" is
    // required; a row that does not read fails the desk.
    Json toJson() const;
    static std::optional<SyncedDesk> fromJson(const Json& json);

    bool operator==(const SyncedDesk&) const = default;
};

} // namespace bexo
