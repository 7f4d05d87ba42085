/*
 * Picks and orders the thoughts still open, and holds the park control's moves. look() derives the
 * view from the two flags, so each move only has to set them and the text.
 */
#include "app/journal/ParkedThoughts.h"

#include <algorithm>

#include "core/foundation/UnicodeText.h"

namespace bexo {

std::vector<JournalThought> openThoughts(const std::vector<JournalThought>& thoughts)
{
    std::vector<JournalThought> open;
    std::copy_if(thoughts.begin(), thoughts.end(), std::back_inserter(open),
        [](const JournalThought& t) { return t.isOpen(); });
    // The strict comparison leaves equal times unordered, and the stable sort then keeps their
    // given order.
    std::stable_sort(open.begin(), open.end(),
        [](const JournalThought& a, const JournalThought& b) { return a.createdAt > b.createdAt; });
    return open;
}

bool ParkThoughtState::canPark() const
{
    return text.find_first_not_of(" \t") != std::string::npos;
}

std::string ParkThoughtState::parkable() const
{
    return text::trimmed(text);
}

void ParkThoughtState::cancel()
{
    text.clear();
    open = false;
}

void ParkThoughtState::didPark()
{
    text.clear();
    // look() tests open before parked, so the confirmation stays hidden until open is cleared.
    open = false;
    parked = true;
}

} // namespace bexo
