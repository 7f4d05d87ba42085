#pragma once
// How a device names itself to the push relay: its device group (derived
// from the user's cloud identity, so every device of the account computes
// the same one) and the exact registration fields.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

using PushFields = std::map<std::string, std::string>;

struct PushIdentity {
    PushIdentity() = delete;

    // SHA-256 of the name's UTF-8 bytes as 64 lower-case hexadecimal digits.
    static std::string groupID(std::string_view cloudUserRecordName);
    // Two lower-case digits per byte, no separator.
    static std::string hex(const std::vector<std::uint8_t>& bytes);
    // "24" for the 0-23 and 1-24 clocks of the current locale, else "12".
    static std::string hourCycle();

    // Missing locale, time zone and hour cycle come from the system; "laToken"
    // is left out without a Live Activity token.
    static PushFields registerFields(std::string_view userRecordName, std::string_view deviceID,
        const std::vector<std::uint8_t>& apnsToken, const std::optional<std::vector<std::uint8_t>>& laToken,
        std::string_view platform, const std::optional<std::string>& locale = std::nullopt,
        const std::optional<std::string>& timeZone = std::nullopt,
        const std::optional<std::string>& hourCycle = std::nullopt);

    // "es" for a language code that begins with "es", else "en".
    static std::string relayLanguage(std::string_view languageCode);
};

} // namespace bexo
