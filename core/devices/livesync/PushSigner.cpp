/*
 * Turns a set of request fields into a signed copy, or into nothing when a step fails. sign()
 * draws a nonce and reads the clock, then hands both to signAt(), which derives the key, adds the
 * protocol fields, writes them with canonicalJSON() and attaches the HMAC. Signer and verifier
 * must produce identical bytes, so key order, escaping and number form are all fixed here. No
 * state is kept between calls; the key is derived again for each request.
 */
#include "core/devices/livesync/PushSigner.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/foundation/Base64.h"
#include "core/foundation/Clock.h"
#include "core/foundation/UnicodeText.h"
#include "core/devices/livesync/LiveTextOrder.h"
#include "core/devices/livesync/PushIdentity.h"
#include "platform/Preferences.h"

namespace bexo {

namespace {

constexpr std::size_t kKeyBytes = 32;

std::size_t characters(std::string_view text)
{
    return text::codePoints(text).size();
}

std::string upperHex(const std::uint8_t* bytes, std::size_t count)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0f]);
    }
    return out;
}

} // namespace

// Each label falls back to its default on its own. A stored value of the wrong length still
// replaces the default; derivedKey() then refuses it instead of signing with another label.
PushSigningLabels PushSigningLabels::from(const Preferences& preferences)
{
    PushSigningLabels labels;
    if (auto salt = preferences.text(saltKey)) labels.salt = *salt;
    if (auto info = preferences.text(infoKey)) labels.info = *info;
    return labels;
}

bool PushSigningLabels::valid() const
{
    return characters(salt) == saltLength && characters(info) == infoLength;
}

std::string PushSigner::string(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // Working byte by byte is enough for UTF-8, because neither character's byte occurs inside
        // a multi-byte sequence. The text a"b comes out as "a\"b".
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::optional<std::string> PushSigner::canonical(const Json& value)
{
    if (value.is_string()) return string(value.get_ref<const std::string&>());
    // is_number_integer() is also true for unsigned values, so these are excluded here and get
    // their range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Numbers must fit a signed 64-bit integer: 9223372036854775807 is written,
        // 9223372036854775808 gives none.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return std::to_string(number);
    }
    return std::nullopt;
}

// One value that canonical() refuses, such as a boolean, a fraction or a nested object, makes the
// whole result none, so a field is never left out silently. {"b":2,"a":"x"} becomes
// {"a":"x","b":2} without spaces, and an empty object becomes {}.
std::optional<std::string> PushSigner::canonicalJSON(const Json& fields)
{
    if (!fields.is_object()) return std::nullopt;
    // The pointers refer into `fields`, which must stay unchanged until the loop below ends.
    std::vector<std::pair<std::string, const Json*>> entries;
    for (auto it = fields.begin(); it != fields.end(); ++it) entries.emplace_back(it.key(), &it.value());
    std::stable_sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return liveTextCompare(a.first, b.first) < 0; });
    std::string out = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto value = canonical(*entries[i].second);
        if (!value) return std::nullopt;
        if (i) out.push_back(',');
        out += string(entries[i].first);
        out.push_back(':');
        out += *value;
    }
    out.push_back('}');
    return out;
}

std::optional<std::vector<std::uint8_t>> PushSigner::derivedKey(
    std::string_view userRecordName, const PushSigningLabels& labels)
{
    if (!labels.valid()) return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), EVP_PKEY_CTX_free);
    if (!context) return std::nullopt;
    std::vector<std::uint8_t> key(kKeyBytes);
    // Passed in as the buffer's capacity and set by the derivation to the bytes written, which is
    // why it is compared with kKeyBytes afterwards.
    std::size_t length = key.size();
    const auto* name = reinterpret_cast<const unsigned char*>(userRecordName.data());
    // The chain stops at the first failing call. Init has to come first, since the setters work on
    // an initialised context. Sizes are passed in bytes, whereas valid() counts characters.
    const bool derived = EVP_PKEY_derive_init(context.get()) > 0
        && EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) > 0
        && EVP_PKEY_CTX_set1_hkdf_salt(context.get(), reinterpret_cast<const unsigned char*>(labels.salt.data()),
               static_cast<int>(labels.salt.size()))
            > 0
        && EVP_PKEY_CTX_set1_hkdf_key(context.get(), name, static_cast<int>(userRecordName.size())) > 0
        && EVP_PKEY_CTX_add1_hkdf_info(context.get(), reinterpret_cast<const unsigned char*>(labels.info.data()),
               static_cast<int>(labels.info.size()))
            > 0
        && EVP_PKEY_derive(context.get(), key.data(), &length) > 0 && length == kKeyBytes;
    if (!derived) return std::nullopt;
    return key;
}

std::optional<std::string> PushSigner::nonce()
{
    std::uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::nullopt;
    // Only the marked bits change: 0xC3 becomes 0x43 here, and 0xFF becomes 0xBF in the next step.
    // The 13th hex digit is therefore always 4 and the 17th one of 8, 9, A or B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    return upperHex(bytes, sizeof bytes);
}

std::optional<Json> PushSigner::signAt(std::string_view userRecordName, const Json& fields, bool bootstrap,
    const PushSigningLabels& labels, Instant now, const std::string& nonceText)
{
    if (!fields.is_object()) return std::nullopt;
    const auto key = derivedKey(userRecordName, labels);
    if (!key) return std::nullopt;
    Json signedFields = fields;
    signedFields.erase("sig");
    // Assigned after the copy, so caller values under groupId, ts or nonce are overwritten.
    signedFields["groupId"] = PushIdentity::groupID(userRecordName);
    // Whole seconds, with the fraction cut off: 1700000000.9 gives 1700000000. The same number
    // goes into the field and into the message prefix, so the two cannot differ.
    const auto ts = static_cast<std::int64_t>(std::trunc(now.secondsSince1970()));
    signedFields["ts"] = ts;
    signedFields["nonce"] = nonceText;
    if (bootstrap) signedFields["key"] = base64Encode(*key);
    // Must run after the last field is added and before "sig" is set, because the signature covers
    // everything except itself.
    const auto json = canonicalJSON(signedFields);
    if (!json) return std::nullopt;
    const std::string message = std::to_string(ts) + "." + nonceText + "." + *json;
    std::vector<std::uint8_t> code(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key->data(), static_cast<int>(key->size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), code.data(), &length))
        return std::nullopt;
    // The buffer has room for the largest digest; SHA-256 fills 32 bytes. Without the cut the
    // unused tail would be encoded too.
    code.resize(length);
    signedFields["sig"] = base64Encode(code);
    return signedFields;
}

std::optional<Json> PushSigner::sign(
    std::string_view userRecordName, const Json& fields, bool bootstrap, const PushSigningLabels& labels)
{
    const auto fresh = nonce();
    if (!fresh) return std::nullopt; // no randomness, no request that could be replayed
    return signAt(userRecordName, fields, bootstrap, labels, SystemClock().now(), *fresh);
}

} // namespace bexo
