#pragma once
// Fills a popover shot's throwaway model with what its kind shows: the
// first-run flags settled, the journal sample, one finished "Tea" run, and
// the timers of the kind's recipe. Timers move on the test clock; the
// journal works on real dates from `now`.

#include <string>

#include "core/foundation/Instant.h"
#include "devtools/shots/PopoverShotPlan.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

struct PopoverShotSeeding {
    PopoverShotSeeding() = delete;

    // The journal and flag steps; answers how many entries the journal holds.
    static std::size_t prepare(ShotModel& shot, const PopoverShotPlan& plan, const std::string& language, Instant now);
    // The timers of the kind's recipe.
    static void seed(ShotModel& shot, PopoverShotSeed recipe, const std::string& language, Instant now);
};

} // namespace bexo
