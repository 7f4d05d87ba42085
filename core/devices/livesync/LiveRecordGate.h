#pragma once
// Checks the JSON text of a live run record for the keys a device needs
// before it may adopt the record.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

struct LiveRecordGate {
    LiveRecordGate() = delete;

    static constexpr std::array<std::string_view, 8> required { "runID", "kind", "phaseIndex", "phase", "state",
        "version", "originDevice", "updatedAt" };

    // The required keys the record lacks, in the order above. Text that is not
    // a JSON object (or not valid UTF-8) lacks them all; a key holding null
    // counts as present.
    static std::vector<std::string> missingFields(std::string_view recordText);
};

} // namespace bexo
