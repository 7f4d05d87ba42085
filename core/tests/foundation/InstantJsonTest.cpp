/*
 * Checks the conversion of instants to and from JSON numbers, the helpers that read typed fields,
 * and Base64 coding. An instant has three numeric forms, and the text does not name the one used,
 * so reader and writer must agree on it. A small record type shows how the field helpers combine
 * into a toJson and fromJson pair. Malformed input is expected to give an empty or false result.
 */
#include <gtest/gtest.h>

#include "core/foundation/Base64.h"
#include "core/foundation/Json.h"

using namespace bexo;

TEST(Instant, ConvertsBetweenEpochs)
{
    Instant i = Instant::fromSecondsSince1970(1.5);
    EXPECT_DOUBLE_EQ(i.secondsSince1970(), 1.5);
    // The reference date, 2001-01-01 UTC, lies 978307200 seconds after the start of 1970.
    EXPECT_DOUBLE_EQ(i.secondsSinceReferenceDate(), 1.5 - 978307200.0);
    EXPECT_EQ(i.millisecondsSince1970(), 1500);
    EXPECT_EQ(Instant::sinceReferenceDate(0).secondsSince1970(), 978307200.0);
    // Halves go away from zero, also before 1970.
    EXPECT_EQ(Instant::fromSecondsSince1970(0.0025).millisecondsSince1970(), 3);
    EXPECT_EQ(Instant::fromSecondsSince1970(-0.0025).millisecondsSince1970(), -3);
    EXPECT_EQ(Instant::sinceReferenceDate(10) - Instant::sinceReferenceDate(4), 6);
}

TEST(Instant, JsonFormsRoundTrip)
{
    struct Case {
        InstantForm form;
        Instant instant;
        std::string text;
    } cases[] = {
        { InstantForm::millis1970, Instant::fromSecondsSince1970(1.5), "1500" },
        { InstantForm::seconds1970, Instant::fromSecondsSince1970(1.5), "1.5" },
        { InstantForm::since2001, Instant::sinceReferenceDate(1500), "1500" },
        { InstantForm::since2001, Instant::sinceReferenceDate(0.25), "0.25" },
        { InstantForm::seconds1970, Instant::fromSecondsSince1970(1700000000), "1700000000" },
    };
    // The text 1500 appears under two forms and stands for instants decades apart; only the form
    // passed in separates them.
    for (const auto& c : cases) {
        Json written = instantJson(c.instant, c.form);
        EXPECT_EQ(dumpJson(written), c.text);
        auto read = instantFromJson(*parseJson(c.text), c.form);
        ASSERT_TRUE(read);
        EXPECT_DOUBLE_EQ(read->secondsSince1970(), c.instant.secondsSince1970());
    }
    // A number inside a string is not accepted as a date.
    EXPECT_FALSE(instantFromJson(Json("1500"), InstantForm::millis1970));
    // The millisecond form keeps a fraction to whole microseconds.
    EXPECT_EQ(dumpJson(instantJson(Instant::fromSecondsSince1970(1.0000015), InstantForm::millis1970)), "1000.002");
    // Dates beyond any calendar are refused, in every form.
    EXPECT_FALSE(instantFromJson(Json(1e300), InstantForm::since2001));
    EXPECT_FALSE(instantFromJson(Json(9e18), InstantForm::millis1970));
}

// Covers the three kinds of field: name is required, endsAt may be absent, and count falls back to
// 0.
struct Sample {
    std::string name;
    std::optional<Instant> endsAt;
    int count = 0;

    // Keys come out in the order they are assigned here, and writeOptional adds no key for an
    // empty value.
    Json toJson() const
    {
        Json out = Json::object();
        out["name"] = name;
        writeOptional(out, "endsAt", endsAt, InstantForm::since2001);
        out["count"] = count;
        return out;
    }
    static std::optional<Sample> fromJson(const Json& in)
    {
        Sample s;
        // The first failing read ends the chain, and the half-filled record is discarded. The
        // default of readOr covers a missing key only: a count of 2.5 still fails.
        if (!readRequired(in, "name", s.name) || !readOptional(in, "endsAt", s.endsAt, InstantForm::since2001)
            || !readOr(in, "count", s.count, 0))
            return std::nullopt;
        return s;
    }
};

TEST(Json, RecordsKeepKeyOrderAndLeaveAbsentOptionalsOut)
{
    Sample s { "tea", std::nullopt, 2 };
    EXPECT_EQ(dumpJson(s.toJson()), R"({"name":"tea","count":2})");
    s.endsAt = Instant::sinceReferenceDate(12.5);
    EXPECT_EQ(dumpJson(s.toJson()), R"({"name":"tea","endsAt":12.5,"count":2})");

    auto read = Sample::fromJson(*parseJson(R"({"name":"x","endsAt":null})"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->endsAt);
    EXPECT_EQ(read->count, 0);
    EXPECT_FALSE(Sample::fromJson(*parseJson(R"({"name":3})")));
    EXPECT_FALSE(Sample::fromJson(*parseJson(R"({"name":"x","count":2.5})")));
    EXPECT_FALSE(Sample::fromJson(*parseJson(R"([1,2])")));
    EXPECT_FALSE(parseJson("{\"name\":"));

    std::vector<Sample> list;
    // One bad element refuses the whole list.
    EXPECT_FALSE(readValue(*parseJson(R"([{"name":"a"},{"name":1}])"), list));
    EXPECT_TRUE(readValue(*parseJson(R"([{"name":"a"},{"name":"b"}])"), list));
    EXPECT_EQ(list.size(), 2u);
}

TEST(Json, WholeNumbersAreCheckedBeforeNarrowing)
{
    int small = 0;
    std::int64_t wide = 0;
    EXPECT_TRUE(readValue(Json(3.0), small));
    EXPECT_EQ(small, 3);
    EXPECT_FALSE(readValue(Json(3.5), small));
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits, so the range is checked first.
    EXPECT_FALSE(readValue(*parseJson("4294967296"), small));
    EXPECT_TRUE(readValue(*parseJson("4294967296"), wide));
    EXPECT_FALSE(readValue(*parseJson("1e300"), wide));
    // This is 2^64 - 1, beyond the signed range; a plain cast would give -1.
    EXPECT_FALSE(readValue(*parseJson("18446744073709551615"), wide));
    EXPECT_EQ(dumpJson(numberJson(1e300)), "1e+300");
    // The sign of negative zero is dropped in the text.
    EXPECT_EQ(dumpJson(numberJson(-0.0)), "0");
}

TEST(Base64, RoundTripsAndRefusesMalformedText)
{
    // Lengths 0 to 6 cover every padding case: f needs two signs, fo one, and foo none.
    for (std::string text : { "", "f", "fo", "foo", "foob", "fooba", "foobar" }) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        auto decoded = base64Decode(base64Encode(bytes));
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(*decoded, bytes);
    }
    EXPECT_EQ(base64Encode({ 'f', 'o', 'o', 'b' }), "Zm9vYg==");
    // The rows cover a length that is not a multiple of four, a foreign character, a single symbol
    // too short for one byte, and padding in the middle or in front.
    for (const char* bad : { "Zm9", "Zm9v!===", "Z===", "Zg==Zm9v", "=Zm9" }) EXPECT_FALSE(base64Decode(bad)) << bad;
}
