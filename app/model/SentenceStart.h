#pragma once
// Starting the timers a sentence was read into ("tea 3 and pasta 11",
// "focus 25 then break 5"): one named slot per planned timer, the ones that
// wait queued behind the one they follow, the others started at once.

#include <optional>
#include <vector>

#include "core/foundation/Uuid.h"
#include "core/sentence/PlannedTimer.h"

namespace bexo {

class TimerModel;

// Creates and starts the slots in one step, focuses the one that ends first
// and saves. Returns the new slots' identifiers in the order of the list,
// for taking the start back (`undoAutostart`). An empty list, or one holding
// a length that is not a finite number, starts nothing and returns none.
std::vector<Uuid> startSentence(TimerModel& model, const std::vector<PlannedTimer>& planned);

// For each planned timer, the position of the one it waits for, or none
// when it starts at once: a position outside the list or its own is none,
// and every timer on a loop of waits starts at once.
std::vector<std::optional<std::size_t>> sentenceWaits(const std::vector<PlannedTimer>& planned);

} // namespace bexo
