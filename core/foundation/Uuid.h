#pragma once
// A 128-bit random identifier, written as 36-character upper-case text and
// read in either case.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bexo {

class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Uuid() = default; // the nil identifier, all zero
    constexpr explicit Uuid(const Bytes& bytes)
        : bytes_(bytes)
    {
    }

    // Version-4 identifier from the operating system's random source.
    static Uuid random();
    static std::optional<Uuid> fromText(std::string_view text);

    std::string text() const; // "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"
    const Bytes& bytes() const { return bytes_; }
    bool isNil() const;

    // Ordered by text, which for upper-case hex equals byte order.
    constexpr auto operator<=>(const Uuid&) const = default;

private:
    Bytes bytes_ {};
};

} // namespace bexo

template <> struct std::hash<bexo::Uuid> {
    std::size_t operator()(const bexo::Uuid& id) const noexcept;
};
