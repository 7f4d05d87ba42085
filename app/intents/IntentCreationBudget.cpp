/*
 * Limits creations over a sliding window by remembering the time of each one granted.
 */
#include "app/intents/IntentCreationBudget.h"

namespace bexo {

IntentCreationBudget::IntentCreationBudget(std::size_t limit, double windowSeconds)
    : limit_(limit)
    , window_(windowSeconds)
{
}

bool IntentCreationBudget::take(double now)
{
    while (!taken_.empty() && now - taken_.front() >= window_) taken_.pop_front();
    // A refusal is not recorded, so repeated attempts never lengthen the wait.
    if (taken_.size() >= limit_) return false;
    taken_.push_back(now);
    return true;
}

} // namespace bexo
