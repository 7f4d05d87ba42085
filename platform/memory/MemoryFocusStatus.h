#pragma once
// A Focus status set by hand. Access requests wait until `answer` is called,
// unless an automatic answer is set.

#include <optional>
#include <utility>
#include <vector>

#include "platform/FocusStatus.h"

namespace bexo {

class MemoryFocusStatus final : public FocusStatus {
public:
    FocusReading reading() const override { return current; }
    void requestAccess(std::function<void(FocusPermission)> done) override
    {
        ++requests;
        if (automaticAnswer) {
            grant(*automaticAnswer);
            if (done) done(*automaticAnswer);
            return;
        }
        pending.push_back(std::move(done));
    }

    void set(FocusReading reading)
    {
        current = reading;
        changed.emit();
    }
    // Answers every waiting request.
    void answer(FocusPermission permission)
    {
        grant(permission);
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& done : waiting)
            if (done) done(permission);
    }

    FocusReading current;
    std::optional<FocusPermission> automaticAnswer;
    std::vector<std::function<void(FocusPermission)>> pending;
    int requests = 0;

private:
    void grant(FocusPermission permission)
    {
        if (permission != FocusPermission::notDetermined) set({ permission, current.isFocused });
    }
};

} // namespace bexo
