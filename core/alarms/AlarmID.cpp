#include "core/alarms/AlarmRequest.h"

#include <cstdint>

#include "core/foundation/Rounding.h"

namespace bexo {

Uuid AlarmID::phaseChime(const Uuid& timer, Instant fire)
{
    // Saturates for instants past the 64-bit range instead of overflowing.
    const auto seconds = static_cast<std::uint64_t>(roundedInteger<std::int64_t>(fire.secondsSince1970()));
    Uuid::Bytes bytes = timer.bytes();
    for (int i = 0; i < 8; ++i) bytes[i] ^= static_cast<std::uint8_t>((seconds >> (8 * i)) & 0xFF);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Uuid(bytes);
}

} // namespace bexo
