#pragma once
// The offer to write a reflection for a run just journaled.

#include "core/journal/JournalEntry.h"

namespace bexo {

struct JournalOffer {
    JournalEntry entry;

    bool operator==(const JournalOffer&) const = default;
};

} // namespace bexo
