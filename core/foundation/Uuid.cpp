/*
 * Makes 16-byte identifiers, converts them to and from text, and hashes them. New ones are filled
 * from the system's random source before a few bits are overwritten; reading and writing share one
 * 36-character hyphen layout, so written text reads back to an equal value. A failing random
 * source throws, while malformed text only gives no value.
 */
#include "core/foundation/Uuid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bexo {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr bool isHyphenPosition(std::size_t i)
{
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

Uuid Uuid::random()
{
    Bytes bytes {};
    std::size_t filled = 0;
    // One call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // resumes at `filled` until all 16 are in.
    while (filled < bytes.size()) {
        ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random source");
        }
        filled += static_cast<std::size_t>(got);
    }
    // Only the high four bits are replaced: 0xE7 becomes 0x47.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::fromText(std::string_view text)
{
    if (text.size() != 36) return std::nullopt;
    Bytes bytes {};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // The length check keeps `i + 1` in range, as the last pair starts at 34.
        int high = hexValue(text[i]);
        int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0 || isHyphenPosition(i + 1)) return std::nullopt;
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Uuid(bytes);
}

std::string Uuid::text() const
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // Filled in place: journals and sync rows write thousands at a time.
    std::string out(36, '-');
    std::size_t at = 0;
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Steps over a hyphen already in `out`: after four bytes `at` is 8, so the next digit
        // lands at 9.
        if (i == 4 || i == 6 || i == 8 || i == 10) ++at;
        out[at++] = digits[bytes_[i] >> 4];
        out[at++] = digits[bytes_[i] & 0x0F];
    }
    return out;
}

bool Uuid::isNil() const
{
    for (auto b : bytes_)
        if (b != 0) return false;
    return true;
}

} // namespace bexo

std::size_t std::hash<bexo::Uuid>::operator()(const bexo::Uuid& id) const noexcept
{
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, id.bytes().data(), 8);
    std::memcpy(&b, id.bytes().data() + 8, 8);
    // The multiplier makes the order of the halves count; a plain xor would turn any two equal
    // halves into 0.
    return std::hash<std::uint64_t> {}(a ^ (b * 0x9E3779B97F4A7C15ULL));
}
