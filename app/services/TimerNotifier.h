#pragma once
// Posts and removes the time's-up notice of a timer.

#include <string>

#include "core/foundation/Uuid.h"

namespace bexo {

class TimerNotifier {
public:
    virtual ~TimerNotifier() = default;

    // Delivers the time's-up notice; a banner only when `postsBanner`.
    virtual void notifyDone(const std::string& title, const Uuid& id, bool postsBanner) = 0;
    // Removes the delivered and the pending notice of one timer.
    virtual void removeDelivered(const Uuid& id) = 0;
};

} // namespace bexo
