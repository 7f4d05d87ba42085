/*
 * Checks a process-wide stack of change sources, the device label kept beside it, and the function
 * that lists the keys a live record's JSON text lacks. The trace tests push a source with begin,
 * pop it with end, and expect the top of the stack as the current source, or tick once it is
 * empty. Because the stack outlives a single test, the tests that push onto it drain it first and
 * leave it empty.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/LiveRecordGate.h"
#include "core/devices/livesync/SyncTrace.h"

using namespace bexo;
using Source = SyncTrace::Source;

namespace {

// The stack is process-wide: leave it as found.
void drain()
{
    while (SyncTrace::depth() > 0) SyncTrace::end();
}

} // namespace

TEST(SyncTraceTest, NestedBracketsShadowAndRestore)
{
    drain();
    EXPECT_EQ(SyncTrace::source(), Source::tick);
    SyncTrace::begin(Source::user);
    EXPECT_EQ(SyncTrace::source(), Source::user);
    SyncTrace::begin(Source::restore);
    EXPECT_EQ(SyncTrace::source(), Source::restore);
    SyncTrace::end();
    EXPECT_EQ(SyncTrace::source(), Source::user);
    SyncTrace::end();
    EXPECT_EQ(SyncTrace::source(), Source::tick);
}

TEST(SyncTraceTest, SurplusEndIsAbsorbed)
{
    drain();
    // An end without a begin must leave the depth at zero, so that the next begin still takes
    // effect.
    SyncTrace::end();
    EXPECT_EQ(SyncTrace::depth(), 0u);
    EXPECT_EQ(SyncTrace::source(), Source::tick);
    SyncTrace::begin(Source::kvs);
    EXPECT_EQ(SyncTrace::source(), Source::kvs);
    {
        // The scope pushes alarm and pops it at the closing brace, which uncovers kvs again.
        SyncTraceScope scope(Source::alarm);
        EXPECT_EQ(SyncTrace::source(), Source::alarm);
    }
    EXPECT_EQ(SyncTrace::source(), Source::kvs);
    drain();
}

TEST(SyncTraceTest, OnlyTheUserMayBringBackAStoppedRun)
{
    for (Source s : allCases<Source>()) EXPECT_EQ(SyncTrace::allowsStopped(s), s == Source::user) << toText(s);
}

TEST(SyncTraceTest, SourceTextIsExact)
{
    EXPECT_EQ(fromText<Source>("kvs"), Source::kvs);
    EXPECT_EQ(fromText<Source>("notification"), Source::notification);
    EXPECT_EQ(fromText<Source>("KVS"), std::nullopt);
    EXPECT_EQ(fromText<Source>(""), std::nullopt);
    for (Source s : allCases<Source>()) EXPECT_EQ(fromText<Source>(toText(s)), s);
}

TEST(LiveRecordGateTest, ListsMissingKeysInOrder)
{
    // Text that is not a JSON object reports the whole required list. Otherwise the result follows
    // the order of that list, a null value counts as present and extra keys are ignored.
    const std::vector<std::string> all(LiveRecordGate::required.begin(), LiveRecordGate::required.end());
    struct Case {
        const char* text;
        std::vector<std::string> missing;
    } cases[] = {
        { R"({"runID":1,"kind":1,"phaseIndex":1,"phase":1,"state":1,"version":1,"originDevice":1,"updatedAt":1})", {} },
        { R"({"updatedAt":1,"runID":1,"kind":1,"phaseIndex":1,"phase":1,"state":1,"originDevice":1,"extra":2})",
            { "version" } },
        { R"({"runID":1,"kind":1,"phaseIndex":1,"phase":1,"state":null,"originDevice":1})",
            { "version", "updatedAt" } },
        { R"([{"runID":1}])", all }, { "not json", all }, { "", all }, { "\"runID\"", all },
        { "{\"runID\":\"\xff\"}", all }, // malformed UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(LiveRecordGate::missingFields(c.text), c.missing) << c.text;
}

TEST(SyncTraceTest, DeviceLabelIsUnknownUntilSet)
{
    // Nothing in this test program names the device before this test.
    EXPECT_EQ(SyncTrace::device(), "unknown");
    SyncTrace::setDevice("mac");
    EXPECT_EQ(SyncTrace::device(), "mac");
    // Restoring the label lets the first expectation hold again if the test is repeated in one
    // process.
    SyncTrace::setDevice("unknown");
}
