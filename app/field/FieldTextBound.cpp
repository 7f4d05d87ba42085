#include "app/field/FieldTextBound.h"

#include <algorithm>

namespace bexo {

FieldTextBound::Fit FieldTextBound::insertion(
    std::size_t current, std::size_t replaced, std::size_t inserted, std::size_t bound)
{
    replaced = std::min(replaced, current);
    const std::size_t remaining = current - replaced;
    // A field already past the bound (text set before the bound applied)
    // takes nothing more but keeps what it has.
    const std::size_t room = remaining < bound ? bound - remaining : 0;
    const std::size_t kept = std::min(inserted, room);
    return { kept, kept < inserted };
}

} // namespace bexo
