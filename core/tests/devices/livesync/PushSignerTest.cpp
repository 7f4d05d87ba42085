/*
 * Pins down the signing of push requests. PushSigner adds the group, time and nonce to the
 * caller's fields, renders them as canonical JSON and signs that text, so sender and checker must
 * agree on each byte. signAt takes time and nonce as arguments, which makes fixed expected
 * signatures possible, while sign supplies its own. Input that can't be signed gives an empty
 * result, not an exception.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/PushSigner.h"
#include "core/devices/livesync/PushIdentity.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// The .75 shows that the fraction is cut off: ts below must be 1798675200, not a rounded
// 1798675201.
const Instant kMidnight = Instant::fromSecondsSince1970(1798675200.75); // 2026-12-31, with a fraction
const std::string kNonce = "0123456789ABCDEF0123456789ABCDEF";

} // namespace

TEST(PushSigner, SignsAFixedRequestExactlyAsTheRelayChecksIt)
{
    const auto signedFields = PushSigner::signAt("_user123", Json { { "deviceId", "D1" } }, false, {}, kMidnight, kNonce);
    ASSERT_TRUE(signedFields);
    EXPECT_EQ((*signedFields)["groupId"], "c018de55d21c966ef1d413084969c7d23cfd83f9ee46c83c24461e6c0b085423");
    EXPECT_EQ((*signedFields)["ts"], 1798675200); // whole seconds, as a number
    EXPECT_EQ((*signedFields)["nonce"], kNonce);
    EXPECT_EQ((*signedFields)["sig"], "fI4Sz3JLVoFes3u8tBO6iwSzmM5uASaep1pSDh7fMac=");
    EXPECT_FALSE(signedFields->contains("key"));

    // The bootstrap flag adds the key field, and the signature changes with it although the other
    // inputs are the same.
    const auto bootstrap = PushSigner::signAt("_user123", Json { { "deviceId", "D1" } }, true, {}, kMidnight, kNonce);
    ASSERT_TRUE(bootstrap);
    EXPECT_EQ((*bootstrap)["key"], "FZzkvrI28XUhRBwjBDaYm6KKS4jdPB3ql0jnplF1us0=");
    EXPECT_EQ((*bootstrap)["sig"], "a+kHX8qou4FJcwmA3oNIOr/oz1aNGT1OULiNHj8FcvY=");
}

TEST(PushSigner, ACallersSigIsDroppedBeforeSigning)
{
    // The expected signature equals that of the request without a sig field, so the caller's value
    // has no influence on the signed text.
    const Json withSig { { "deviceId", "D1" }, { "sig", "forged" } };
    const auto signedFields = PushSigner::signAt("_user123", withSig, false, {}, kMidnight, kNonce);
    ASSERT_TRUE(signedFields);
    EXPECT_EQ((*signedFields)["sig"], "fI4Sz3JLVoFes3u8tBO6iwSzmM5uASaep1pSDh7fMac=");
}

TEST(PushSigner, OnlyTextAndWholeNumbersCanBeSigned)
{
    // 1 shifted left by 63 is 9223372036854775808, one more than a signed 64-bit integer can hold,
    // so it is refused although it is a whole number.
    for (const Json& value : { Json(true), Json(1.5), Json::array({ 1 }), Json::object({ { "a", 1 } }), Json(nullptr),
             Json(std::uint64_t { 1 } << 63) }) {
        SCOPED_TRACE(value.dump());
        EXPECT_FALSE(PushSigner::signAt("u", Json { { "x", value } }, false, {}, kMidnight, kNonce));
    }
    EXPECT_TRUE(PushSigner::signAt("u", Json { { "x", -7 }, { "y", "t" } }, false, {}, kMidnight, kNonce));
}

TEST(PushSigner, CanonicalJsonSortsByCodePointsAndEscapesOnlyQuoteAndBackslash)
{
    EXPECT_EQ(PushSigner::canonicalJSON(Json { { "b", "x" }, { "a", 2 } }), "{\"a\":2,\"b\":\"x\"}");
    // The line break, the slash and the é pass through unescaped; a general JSON writer would
    // escape the line break and so change the signed bytes.
    EXPECT_EQ(PushSigner::canonicalJSON(Json { { "a", "q\"b\\n\n/\u00e9" } }), "{\"a\":\"q\\\"b\\\\n\n/\u00e9\"}");
    // "Z" (0x5A) sorts before "a" (0x61), so the order is by code point and not alphabetical
    // without regard to case.
    EXPECT_EQ(PushSigner::canonicalJSON(Json { { "b", 1 }, { "Z", 2 }, { "a", 3 } }), "{\"Z\":2,\"a\":3,\"b\":1}");
    EXPECT_EQ(PushSigner::canonicalJSON(Json::object()), "{}");
    EXPECT_EQ(PushSigner::canonical(Json(-42)), "-42");
}

TEST(PushSigner, LabelsComeFromSettingsAndAWrongLengthSignsNothing)
{
    InMemoryPreferences preferences;
    EXPECT_EQ(PushSigningLabels::from(preferences).salt, PushSigningLabels().salt);
    EXPECT_TRUE(PushSigningLabels().valid());
    preferences.setText(PushSigningLabels::saltKey, "too short");
    const auto labels = PushSigningLabels::from(preferences);
    EXPECT_FALSE(labels.valid());
    EXPECT_FALSE(PushSigner::signAt("u", Json::object(), false, labels, kMidnight, kNonce));
    // Twenty ASCII characters and two é are 22 characters but 24 bytes in UTF-8, which tells a
    // character count from a byte count.
    preferences.setText(PushSigningLabels::saltKey, "0123456789abcdefghij\u00e9\u00e9"); // 22 characters
    EXPECT_TRUE(PushSigningLabels::from(preferences).valid());
}

TEST(PushSigner, TwoCallsInOneSecondUseDifferentNonces)
{
    // Both calls sign the same empty fields and may share one ts, so it takes the fresh nonce to
    // make the signatures differ.
    const auto first = PushSigner::sign("u", Json::object(), false);
    const auto second = PushSigner::sign("u", Json::object(), false);
    ASSERT_TRUE(first && second);
    EXPECT_NE((*first)["nonce"], (*second)["nonce"]);
    EXPECT_NE((*first)["sig"], (*second)["sig"]);
    const std::string nonce = (*first)["nonce"];
    EXPECT_EQ(nonce.size(), 32u);
    EXPECT_EQ(nonce.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}
