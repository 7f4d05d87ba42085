#pragma once
// What the parking views show: the open thoughts of every day, newest first,
// and the three looks of the park control with the moves between them.

#include <string>
#include <string_view>
#include <vector>

#include "core/journal/JournalThought.h"

namespace bexo {

// Neither done nor deleted, newest first; equal times keep the given order.
std::vector<JournalThought> openThoughts(const std::vector<JournalThought>& thoughts);

// The park control: a chip, an open one-line field, or the confirmation
// after a park (which hides the chip for its 2 seconds).
struct ParkThoughtState {
    enum class Look { chip, field, parked };

    static constexpr double kConfirmationSeconds = 2.0;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kOpenSeconds = 0.15;

    bool open = false;
    bool parked = false;
    std::string text;

    Look look() const { return open ? Look::field : (parked ? Look::parked : Look::chip); }
    // "Park it" is offered while the text holds more than spaces and tabs.
    bool canPark() const;
    // The text a park hands on (trimmed); empty: nothing to park.
    std::string parkable() const;

    void openField() { open = true; }
    // Escape: the text is thrown away.
    void cancel();
    // After a park: the field empties and the confirmation shows.
    void didPark();
    // The confirmation's time is over.
    void confirmationEnded() { parked = false; }
};

} // namespace bexo
