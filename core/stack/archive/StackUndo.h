#pragma once
// A stack saved before a change, restorable until it expires.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/stack/TimerStack.h"

namespace bexo {

struct StackUndo {
    TimerStack stack;
    std::string name;
    Instant expires; // the first moment at which it no longer restores

    StackUndo(TimerStack stack, std::string name, Instant at, double seconds)
        : stack(std::move(stack))
        , name(std::move(name))
        , expires(at + seconds)
    {
    }

    std::optional<TimerStack> restored(Instant at) const
    {
        if (at < expires) return stack;
        return std::nullopt;
    }

    bool operator==(const StackUndo&) const = default;
};

} // namespace bexo
