/*
 * Builds the text fields a device registers with at the push relay. The user record name is hashed
 * into a group identifier, tokens become hexadecimal text, and locale, time zone and hour cycle
 * are taken from ICU when the caller gives none. The hash depends on the name alone, so equal
 * names give equal groups on every device.
 */
#include "core/devices/livesync/PushIdentity.h"

#include <openssl/evp.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>

namespace bexo {

std::string PushIdentity::hex(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // The high half goes first: 0x3a becomes "3" and then "a".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

std::string PushIdentity::groupID(std::string_view cloudUserRecordName)
{
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_Digest(cloudUserRecordName.data(), cloudUserRecordName.size(), digest.data(), &length, EVP_sha256(), nullptr);
    // The buffer has room for the longest digest; SHA-256 fills 32 bytes, and without this cut the
    // unused rest would end up in the identifier.
    digest.resize(length);
    return hex(digest);
}

std::string PushIdentity::hourCycle()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale::getDefault(), status));
    // Any ICU failure falls back to the 24-hour clock, so a registration always has a value here.
    if (U_FAILURE(status) || !generator) return "24";
    const UDateFormatHourCycle cycle = generator->getDefaultHourCycle(status);
    if (U_FAILURE(status)) return "24";
    return cycle == UDAT_HOUR_CYCLE_23 || cycle == UDAT_HOUR_CYCLE_24 ? "24" : "12";
}

std::string PushIdentity::relayLanguage(std::string_view languageCode)
{
    // Only the first two characters count, so "es-MX" gives "es" and "fr" gives "en". Shorter or
    // empty text is allowed and gives "en".
    return languageCode.substr(0, 2) == "es" ? "es" : "en";
}

PushFields PushIdentity::registerFields(std::string_view userRecordName, std::string_view deviceID,
    const std::vector<std::uint8_t>& apnsToken, const std::optional<std::vector<std::uint8_t>>& laToken,
    std::string_view platform, const std::optional<std::string>& locale, const std::optional<std::string>& timeZone,
    const std::optional<std::string>& hourCycleText)
{
    std::string language = locale ? *locale : std::string(icu::Locale::getDefault().getLanguage());
    // Covers an empty locale from the caller as well as one from ICU. A time zone passed in, by
    // contrast, is used as it stands, even if empty.
    if (language.empty()) language = "en";
    std::string zone;
    if (timeZone) {
        zone = *timeZone;
    } else {
        std::unique_ptr<icu::TimeZone> current(icu::TimeZone::createDefault());
        icu::UnicodeString id;
        current->getID(id);
        id.toUTF8String(zone);
    }
    // The parameter is named hourCycleText here so that it does not hide the hourCycle method
    // called below.
    PushFields fields {
        { "groupId", groupID(userRecordName) },
        { "deviceId", std::string(deviceID) },
        { "platform", std::string(platform) },
        { "apsEnv", "sandbox" },
        { "apnsToken", hex(apnsToken) },
        { "locale", relayLanguage(language) },
        { "timeZone", zone },
        { "hourCycle", hourCycleText ? *hourCycleText : hourCycle() },
    };
    if (laToken) fields.emplace("laToken", hex(*laToken));
    return fields;
}

} // namespace bexo
