/*
 * Checks a streaming JSON writer against dumpJson, the tree-based path, by writing the same value
 * through both and comparing the strings. One helper drives the writer and the other builds a Json
 * array, and both put the value in twice, so any difference in number format, escaping or commas
 * shows up as unequal text. Nested containers are compared with a literal instead. The last checks
 * follow the writer's record of whether every number so far was finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/foundation/JsonTextWriter.h"

using namespace bexo;

namespace {

// The text the writer gives for one value, inside an array so that the
// separators are checked too.
template <class Write> std::string written(Write write)
{
    // The string is declared before the writer that fills it, so it outlives the writer. It is
    // read while the writer still exists, so the text must be complete once the last end call
    // returns.
    std::string text;
    JsonTextWriter out(text);
    out.beginArray();
    write(out);
    // The second call makes the writer put a comma between two elements; a single call would never
    // need one.
    write(out);
    out.endArray();
    return text;
}

std::string dumped(const Json& value)
{
    // The array has the same shape as the one in written: two copies of one value.
    return dumpJson(Json::array({ value, value }));
}

} // namespace

TEST(JsonTextWriter, WritesTheTextDumpJsonGivesForTheSameValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The list mixes signed zero, whole numbers, fractions and extremes. 9007199254740992 is 2^53,
    // beyond which doubles are two apart, so the next value listed ends in 994. 5e-324 is the
    // smallest positive double.
    for (const double n : { 0.0, -0.0, 1.0, -7.0, 300.0, 0.25, 412.5, -1e-7, 1.0 / 3.0, 700653600.123456, 1e300,
             9007199254740992.0, 9007199254740994.0, -9007199254740996.0, 5e-324 }) {
        SCOPED_TRACE(n);
        EXPECT_EQ(written([n](JsonTextWriter& w) { w.number(n); }), dumped(numberJson(n)));
        EXPECT_EQ(written([n](JsonTextWriter& w) { w.instant(Instant::sinceReferenceDate(n), InstantForm::since2001); }),
            dumped(instantJson(Instant::sinceReferenceDate(n), InstantForm::since2001)));
    }
    // These strings cover quotes, backslashes, control bytes, valid UTF-8 of two to four bytes,
    // bytes that are never valid, and a three-byte sequence cut after two. The NUL string is built
    // by count, because a literal would end at its first byte.
    for (const std::string& s : { std::string(), std::string("Tea"), std::string("say \"hi\""),
             std::string("back\\slash"), std::string("tab\there\nnew"), std::string("\x01\x1f\x7f"),
             std::string("caf\xc3\xa9 \xe2\x8f\xb1 \xf0\x9f\x8d\xb5"), std::string("bad \xff\xfe end"),
             std::string("cut \xe2\x8f"), std::string(1, '\0') }) {
        SCOPED_TRACE(s);
        EXPECT_EQ(written([&s](JsonTextWriter& w) { w.text(s); }), dumped(s));
    }
    // The lowest 64-bit integer has no positive counterpart of the same type, so a writer that
    // negates first and then prints digits would overflow here.
    EXPECT_EQ(written([](JsonTextWriter& w) { w.integer(std::numeric_limits<std::int64_t>::min()); }),
        dumped(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(written([](JsonTextWriter& w) { w.boolean(false); }), dumped(false));
    EXPECT_EQ(written([](JsonTextWriter& w) { w.instant(Instant::sinceReferenceDate(12.5), InstantForm::millis1970); }),
        dumped(instantJson(Instant::sinceReferenceDate(12.5), InstantForm::millis1970)));

    // Nesting: members, empty containers and values built the ordinary way.
    std::string text;
    JsonTextWriter out(text);
    out.beginObject();
    out.key("a");
    out.beginArray();
    out.endArray();
    // The comma before "b" depends on the outer object remembering that it already has a member,
    // even though an empty array was opened and closed in between.
    out.key("b");
    out.beginObject();
    out.key("c");
    out.integer(1);
    out.key("d");
    // A ready-made Json value takes the place of a member's value, so it must follow its key
    // without a comma and leave the object ready for endObject.
    out.json(Json::array({ 1, "x" }));
    out.endObject();
    out.key("e");
    out.beginArray();
    out.beginObject();
    out.endObject();
    out.beginArray();
    out.endArray();
    out.endArray();
    out.endObject();
    EXPECT_EQ(text, R"({"a":[],"b":{"c":1,"d":[1,"x"]},"e":[{},[]]})");
    EXPECT_TRUE(out.allFinite());

    // A number that is not finite is written as null and marks the text.
    for (const double bad : { nan, inf, -inf }) {
        // Each value gets a fresh writer, so the mark seen below was set by that value and not by
        // an earlier one.
        std::string t;
        JsonTextWriter w(t);
        w.number(bad);
        EXPECT_EQ(t, "null");
        EXPECT_FALSE(w.allFinite());
    }
    std::string t;
    JsonTextWriter w(t);
    // The NaN sits inside a ready-made Json array, so json() has to look into nested values to
    // mark the text.
    w.json(Json::array({ 1.0, nan }));
    EXPECT_FALSE(w.allFinite());
}
