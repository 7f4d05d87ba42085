#pragma once
// The desktop's do-not-disturb state, which stands for the system's Focus:
// whether we may read it, whether it is on, and a signal when either changes.

#include <functional>

#include "core/foundation/Signal.h"

namespace bexo {

enum class FocusPermission { notDetermined, denied, authorized };

struct FocusReading {
    FocusPermission permission = FocusPermission::notDetermined;
    bool isFocused = false;

    bool operator==(const FocusReading&) const = default;
};

class FocusStatus {
public:
    virtual ~FocusStatus() = default;

    virtual FocusReading reading() const = 0;
    // Asks for the right to read the state and calls back with the answer
    // (on the main thread).
    virtual void requestAccess(std::function<void(FocusPermission)> answer) = 0;

    Signal<> changed;
};

} // namespace bexo
