#pragma once
// The journal identity of one phase of a run: both devices derive the same
// identifier for the same run and phase index.

#include <cstdint>

#include "core/foundation/Uuid.h"

namespace bexo {

struct FocusIdentity {
    FocusIdentity() = delete;

    // A phase index below 1 gives the run identifier itself; otherwise the
    // last four bytes are mixed with the index's low 32 bits, lowest byte
    // into byte 12.
    static Uuid entryID(const Uuid& runID, std::int64_t phaseIndex);
};

} // namespace bexo
