#pragma once
// A stack saved before a change, restorable until it expires.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/stack/BexoStack.h"

namespace bexo {

struct BexoStackUndo {
    BexoStack stack;
    std::string name;
    Instant expires; // the first moment at which it no longer restores

    BexoStackUndo(BexoStack stack, std::string name, Instant at, double seconds)
        : stack(std::move(stack))
        , name(std::move(name))
        , expires(at + seconds)
    {
    }

    std::optional<BexoStack> restored(Instant at) const
    {
        if (at < expires) return stack;
        return std::nullopt;
    }

    bool operator==(const BexoStackUndo&) const = default;
};

} // namespace bexo
