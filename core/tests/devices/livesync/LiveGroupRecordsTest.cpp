/*
 * Pins the JSON form of the small records that devices share: settings values and groups, water
 * shares, the sync group and device descriptions. The tests mostly follow one pattern: read or
 * build a record, compare its written text, then remove or spoil a key and expect the read to
 * fail. Records with times take an instant form, and reading must use the form used for writing.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/DeviceInfo.h"
#include "core/devices/livesync/SettingsValue.h"
#include "core/devices/livesync/SyncGroup.h"
#include "core/devices/livesync/WaterShare.h"

using namespace bexo;

namespace {

// In this form an instant is written as plain seconds since the reference date, so 800000000 goes
// in and comes out as the same number.
constexpr auto kForm = InstantForm::since2001;

// Dereferences the parse result unchecked, so the text must be valid JSON; failures under test
// belong to the record readers, not to the parser.
Json parsed(const char* text)
{
    return *parseJson(text);
}

} // namespace

TEST(SettingsValue, OneKeyForm)
{
    // No value means the read must fail, and rewritten is then null because the loop moves on
    // before using it. The row with an unknown second key shows that such a key is ignored on
    // reading and gone after rewriting.
    struct Case {
        const char* json;
        std::optional<SettingsValue> value;
        const char* rewritten;
    } cases[] = {
        { R"({"int":{"_0":25}})", SettingsValue::integer(25), R"({"int":{"_0":25}})" },
        { R"({"flag":{"_0":false}})", SettingsValue::flag(false), R"({"flag":{"_0":false}})" },
        { R"({"text":{"_0":"hi"}})", SettingsValue::text("hi"), R"({"text":{"_0":"hi"}})" },
        { R"({"int":{"_0":1},"other":{"_0":true}})", SettingsValue::integer(1), R"({"int":{"_0":1}})" },
        { R"({"text":{}})", std::nullopt, nullptr },
        { R"({"int":{"_0":"1"}})", std::nullopt, nullptr },
        { R"({"flag":{"_0":1}})", std::nullopt, nullptr },
    };
    for (const auto& c : cases) {
        auto read = SettingsValue::fromJson(parsed(c.json));
        ASSERT_EQ(read.hasValue(), c.value.has_value()) << c.json;
        if (!c.value) continue;
        EXPECT_EQ(*read, *c.value) << c.json;
        EXPECT_EQ(dumpJson(read->toJson()), c.rewritten);
    }
    // Counts known keys: none, two and three must all fail with this exact message, while an
    // unknown extra key in the table above does not count.
    for (const char* wrongCount : { "{}", R"({"int":{"_0":1},"flag":{"_0":true}})",
             R"({"int":{"_0":1},"text":{"_0":"a"},"flag":{"_0":true}})" }) {
        auto read = SettingsValue::fromJson(parsed(wrongCount));
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error(), "Invalid number of keys found, expected one.") << wrongCount;
    }
    // The kind is part of equality, so the integer 1 and a true flag differ.
    EXPECT_NE(SettingsValue::integer(1), SettingsValue::flag(true));
}

TEST(SettingsGroup, FieldsAndTheirFailures)
{
    const char* text = R"({"fields":{"rounds":{"value":{"int":{"_0":4}},"version":3,"device":"MAC-1"}}})";
    auto group = SettingsGroup::fromJson(parsed(text));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->fields.at("rounds"), SettingsField(SettingsValue::integer(4), 3, "MAC-1"));
    EXPECT_EQ(dumpJson(group->toJson()), text);

    EXPECT_FALSE(SettingsField::fromJson(parsed(R"({"value":{"int":{"_0":4}},"version":3})")));
    // The empty value object is an error inside one field, and it fails the whole group instead of
    // dropping that field.
    EXPECT_FALSE(SettingsGroup::fromJson(parsed(R"({"fields":{"rounds":{"value":{},"version":3,"device":"A"}}})")));
    EXPECT_FALSE(SettingsGroup::fromJson(parsed(R"({})")));
}

TEST(WaterShareAndGroup, RequiredKeysAndRoundTrip)
{
    const WaterShare share("2026-12-31", "MAC-1", 750, Instant::sinceReferenceDate(800000000));
    EXPECT_EQ(
        dumpJson(*share.toJson(kForm)), R"({"day":"2026-12-31","deviceID":"MAC-1","ml":750,"updatedAt":800000000})");
    EXPECT_EQ(*WaterShare::fromJson(*share.toJson(kForm), kForm), share);
    Json noMl = *share.toJson(kForm);
    noMl.erase("ml");
    EXPECT_FALSE(WaterShare::fromJson(noMl, kForm));
    // 1e30 is a valid JSON number but far above the 64-bit integer limit of about 9.2e18, so the
    // read must fail rather than convert it.
    Json hugeMl = *share.toJson(kForm);
    hugeMl["ml"] = 1e30;
    EXPECT_FALSE(WaterShare::fromJson(hugeMl, kForm));

    const SyncGroup group("s3cret", Instant::sinceReferenceDate(10));
    EXPECT_EQ(dumpJson(*group.toJson(kForm)), R"({"groupSecret":"s3cret","createdAt":10})");
    EXPECT_EQ(*SyncGroup::fromJson(*group.toJson(kForm), kForm), group);
    EXPECT_FALSE(SyncGroup::fromJson(parsed(R"({"groupSecret":"s"})"), kForm));
}

TEST(DeviceInfo, UnknownInUseIsNotFalse)
{
    const char* text = R"({"deviceID":"D","platform":"mac","name":"Desk","apsEnv":"sandbox","lastSeen":50})";
    auto device = DeviceInfo::fromJson(parsed(text), kForm);
    ASSERT_TRUE(device);
    // Tests that the optional is empty, not that it holds false; a device that did not report
    // inUse stays unknown.
    EXPECT_FALSE(device->inUse);
    EXPECT_TRUE(device->isComputer());
    EXPECT_EQ(dumpJson(*device->toJson(kForm)), text);

    // Null and a missing key must give the same device.
    Json withNull = parsed(text);
    withNull["inUse"] = nullptr;
    EXPECT_EQ(*DeviceInfo::fromJson(withNull, kForm), *device);

    // A known false differs from unknown and is written out, whereas the unknown one above leaves
    // the key out.
    DeviceInfo off = *device;
    off.inUse = false;
    EXPECT_NE(off, *device);
    EXPECT_EQ((*off.toJson(kForm))["inUse"], false);

    // The platform is compared with case, so "Mac" is not a computer although "mac" is.
    DeviceInfo capital = *device;
    capital.platform = "Mac";
    EXPECT_FALSE(capital.isComputer());

    // inUse is left out of this list because it is the one key that may be missing.
    for (const char* key : { "deviceID", "platform", "name", "apsEnv", "lastSeen" }) {
        Json missing = parsed(text);
        missing.erase(key);
        EXPECT_FALSE(DeviceInfo::fromJson(missing, kForm)) << key;
    }
}
