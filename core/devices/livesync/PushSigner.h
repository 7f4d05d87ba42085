#pragma once
// Signs a request to the push relay: the group, a timestamp and a nonce are
// added to the fields, the fields are written as canonical JSON, and
// timestamp, nonce and JSON are signed with HMAC-SHA256 under a key derived
// (HKDF-SHA256) from the user's cloud identity. The relay derives the same key.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"

namespace bexo {

class Preferences;

// The HKDF salt and info label every installation and the relay share. They
// are deployment settings; the defaults are this project's own.
struct PushSigningLabels {
    static constexpr const char* saltKey = "bexo.push.hkdfSalt";
    static constexpr const char* infoKey = "bexo.push.hkdfInfo";
    static constexpr std::size_t saltLength = 22; // characters
    static constexpr std::size_t infoLength = 17;

    std::string salt = "bexo-push-relay-salt-1";
    std::string info = "bexo-push-signing";

    // The stored settings where present, else the defaults.
    static PushSigningLabels from(const Preferences& preferences);
    bool valid() const;
};

struct PushSigner {
    PushSigner() = delete;

    // Signed fields, or none when the system gives no random nonce, when a field is neither text nor a 64-bit
    // integer or the labels have the wrong length. A "sig" the caller put in
    // is dropped before signing: the only "sig" is the one made here.
    static std::optional<Json> sign(std::string_view userRecordName, const Json& fields, bool bootstrap,
        const PushSigningLabels& labels = {});
    // The same at a given moment with a given nonce (32 upper-case hex digits).
    static std::optional<Json> signAt(std::string_view userRecordName, const Json& fields, bool bootstrap,
        const PushSigningLabels& labels, Instant now, const std::string& nonce);

    static std::optional<std::vector<std::uint8_t>> derivedKey(
        std::string_view userRecordName, const PushSigningLabels& labels);
    // Keys in code-point order after NFC; none if a value cannot be written.
    static std::optional<std::string> canonicalJSON(const Json& fields);
    static std::optional<std::string> canonical(const Json& value);
    // Quotes, escaping only the double quote and the backslash.
    static std::string string(std::string_view text);
    // A fresh random identifier's 32 hexadecimal digits; none when the
    // system has no randomness to give.
    static std::optional<std::string> nonce();
};

} // namespace bexo
