#include "core/timer/FocusIdentity.h"

namespace bexo {

Uuid FocusIdentity::entryID(const Uuid& runID, std::int64_t phaseIndex)
{
    if (phaseIndex < 1) return runID;
    // Only the low 32 bits take part: indexes beyond them are outside the
    // model, and the mask keeps them from reaching a narrowing conversion.
    const std::uint32_t index = static_cast<std::uint32_t>(static_cast<std::uint64_t>(phaseIndex) & 0xFFFFFFFFu);
    Uuid::Bytes bytes = runID.bytes();
    for (int i = 0; i < 4; ++i) bytes[12 + i] ^= static_cast<std::uint8_t>((index >> (8 * i)) & 0xFFu);
    return Uuid(bytes);
}

} // namespace bexo
