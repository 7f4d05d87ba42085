#pragma once
// What the toast card shows: its texts (always plain text), whether it is
// visible (the card fades and slides with it) and whether motion is reduced.
// The card observes `changed`.

#include <string>

#include "core/foundation/Signal.h"

namespace bexo {

struct ToastModel {
    std::string title;
    std::string detail;
    bool visible = false;
    bool reduce = false;
    // After any field changed; `animated` false asks the card to jump.
    Signal<bool> changed;
};

} // namespace bexo
