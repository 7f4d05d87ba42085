#pragma once
// Standard base64 (RFC 4648, with padding) for bytes kept in JSON text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexo {

std::string base64Encode(const std::vector<std::uint8_t>& bytes);
// Malformed text gives no value.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

} // namespace bexo
