/*
 * Funnels each step through one path: adjust proposes a neighbour, set asks change for the clamped
 * result, and only a real difference is written and felt.
 */
#include "app/controls/StepChipValue.h"

#include <limits>

#include "app/controls/Haptics.h"

namespace bexo {

std::optional<int> StepChipValue::change(int current, int proposed, StepRange range)
{
    const int clamped = range.clamp(proposed);
    // In a range of 1 to 60, proposing 61 at 60 clamps back to 60 and yields none. A current value
    // of 70 is outside, so proposing 69 yields 60.
    if (clamped == current) return std::nullopt;
    return clamped;
}

bool StepChipValue::set(const Binding<int>& value, int proposed, StepRange range)
{
    const auto next = change(value(), proposed, range);
    if (!next) return false;
    value.set(*next);
    Haptics::perform(HapticPattern::generic);
    return true;
}

bool StepChipValue::adjust(const Binding<int>& value, Adjustment adjustment, StepRange range)
{
    const int current = value();
    // The clamp keeps the value in range; stay clear of overflow at the ends.
    switch (adjustment) {
    case Adjustment::increment:
        return current < std::numeric_limits<int>::max() && set(value, current + 1, range);
    case Adjustment::decrement:
        return current > std::numeric_limits<int>::min() && set(value, current - 1, range);
    case Adjustment::other:
        break;
    }
    return false;
}

} // namespace bexo
