/*
 * Checks the rules of single rows and of queries on the stack: how names and lengths are stored,
 * what remains in each phase, which row is current, and how rows are written to and read from
 * JSON. Most expectations are exact values at the fixed instant T. Names are cleaned when a row is
 * constructed but not when it is read from JSON, and one unreadable row refuses the whole stack.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "StackTestRows.h"
#include "core/foundation/Json.h"
#include "core/foundation/UnicodeText.h"
#include "core/stack/TimerStack.h"

using namespace bexo;
using namespace bexo::stacktest;
using namespace bexo::stacktest::lettered;

TEST(TimerStackNames, StoredNameTrimsAndCutsByCharacters)
{
    std::string eighty(80, 'a');
    // Family emoji: five code points joined, one user-perceived character.
    std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    struct Case {
        std::string input;
        std::string expected;
    } cases[] = {
        { " \n\t \n", "" },
        { "  tea  ", "tea" },
        { eighty + "b", eighty },
        { family + std::string(79, 'x') + "yz", family + std::string(79, 'x') },
        // The cut is not trimmed again.
        { std::string(79, 'a') + " b", std::string(79, 'a') + " " },
    };
    // Trimming comes before the cut. The emoji case counts as 1 + 79 characters, so the trailing
    // "yz" is what goes.
    for (const auto& c : cases) EXPECT_EQ(TimerStack::storedName(c.input), c.expected) << c.input;
    EXPECT_EQ(TimerStack::storedName(family), family);
    // trimmedName only trims: the 82 characters stay, where storedName would cut them to 80.
    EXPECT_EQ(TimerStack::trimmedName("  " + eighty + "bc  "), eighty + "bc");
}

TEST(TimerStackNames, ClampedLengthRoundsHalfAwayAndBounds)
{
    // The range is checked after rounding. 0.4 becomes 0 and is refused, while 0.5 becomes 1 and
    // passes; 43200.4 becomes 43200, the highest allowed, and 43200.5 becomes 43201 and is
    // refused. NaN is refused too.
    struct Case {
        double seconds;
        std::optional<double> expected;
    } cases[] = {
        { 0.4, std::nullopt },
        { 0.5, 1 },
        { 1, 1 },
        { 299.5, 300 },
        { 43200.4, 43200 },
        { 43200.5, std::nullopt },
        { -5, std::nullopt },
        { std::nan(""), std::nullopt },
    };
    for (const auto& c : cases) EXPECT_EQ(TimerStack::clampedLength(c.seconds), c.expected) << c.seconds;
}

TEST(StackTimer, InitialiserAppliesNameRuleAndDefaultsRemaining)
{
    // The constructor cleans the name but takes the length as it is; bounding lengths is left to
    // clampedLength. With no remaining time given, it copies the armed length.
    StackTimer row(idOf(1), "  pasta \n", 0.2, TimerPhase::running);
    EXPECT_EQ(row.name, "pasta");
    EXPECT_EQ(row.armed, 0.2); // not rounded or bounded
    EXPECT_EQ(row.remaining, 0.2);
    EXPECT_FALSE(row.endsAt);
    StackTimer withRest(idOf(2), "", 300, TimerPhase::paused, std::nullopt, 42.0);
    EXPECT_EQ(withRest.remaining, 42);
}

TEST(StackTimer, RemainingAtByPhase)
{
    // Ended 10 seconds before T, so its rest is held at 0 and does not turn negative.
    StackTimer over = runningRow(1, T - 10);
    StackTimer ahead = runningRow(2, T + 90);
    // A running row without an end falls back on its stored rest.
    StackTimer noEnd(idOf(3), "", 600, TimerPhase::running, std::nullopt, 77.0);
    StackTimer paused = pausedRow(4, 33);
    StackTimer queued = queuedRow(5, idOf(1), 180);
    // Made to differ from the armed length on purpose: queued and idle rows report what they are
    // armed for and ignore this field.
    queued.remaining = 5;
    StackTimer idle = idleRow(6, 240);
    idle.remaining = 7;
    StackTimer done = finishedRow(7);
    EXPECT_EQ(over.remainingAt(T), 0);
    EXPECT_EQ(ahead.remainingAt(T), 90);
    EXPECT_EQ(noEnd.remainingAt(T), 77);
    EXPECT_EQ(paused.remainingAt(T), 33);
    EXPECT_EQ(queued.remainingAt(T), 180);
    EXPECT_EQ(idle.remainingAt(T), 240);
    EXPECT_EQ(done.remainingAt(T), 0);
}

TEST(TimerStackQueries, CurrentFallsBackToFirstRunningThenFirstRow)
{
    // Row 4 ends sooner, but row 3 is the first running one in the list, and list order decides.
    TimerStack stack({ idleRow(1), pausedRow(2, 10), runningRow(3, T + 60), runningRow(4, T + 30) }, idOf(9));
    EXPECT_EQ(stack.current()->id, idOf(3)); // focus names a removed row
    stack.focusedID = idOf(2);
    EXPECT_EQ(stack.current()->id, idOf(2));

    TimerStack resting({ finishedRow(1), idleRow(2) }, std::nullopt);
    EXPECT_EQ(resting.current()->id, idOf(1));
    // An empty stack has no current row, so callers must test the result before using it.
    EXPECT_FALSE(TimerStack().current());
    EXPECT_TRUE(TimerStack().isEmpty());
}

TEST(TimerStackQueries, OtherActiveCountUpNextTimerAndFocus)
{
    TimerStack stack({ runningRow(1, T + 60), finishedRow(2), idleRow(3) }, idOf(1));
    // The focused row is left out of the count and idle rows never enter it, which leaves only the
    // finished row 2.
    EXPECT_EQ(stack.otherActiveCount(), 1);
    stack.focus(idOf(2));
    EXPECT_EQ(stack.otherActiveCount(), 1);
    stack.focus(idOf(3));
    // With the focus on an idle row nothing active is left out, so rows 1 and 2 both count.
    EXPECT_EQ(stack.otherActiveCount(), 2);
    // An id without a row is ignored, and the focus stays on row 3.
    stack.focus(idOf(42));
    EXPECT_EQ(stack.focusedID, idOf(3));
    EXPECT_EQ(TimerStack().otherActiveCount(), 0);

    stack.timers.push_back(queuedRow(4, idOf(1), 60));
    stack.timers.push_back(queuedRow(5, idOf(4), 60));
    // Queued rows come back in list order, each still naming the row it waits for.
    auto queued = stack.upNext();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].id, idOf(4));
    EXPECT_EQ(queued[1].id, idOf(5));
    EXPECT_EQ(stack.timer(idOf(5))->waitsFor, idOf(4));
    EXPECT_FALSE(stack.timer(idOf(42)));
}

TEST(TimerStackJson, RowsRoundTripAndWriteOnlyPresentOptionals)
{
    StackTimer bare(idOf(1), "tea", 180, TimerPhase::idle);
    Json bareJson = bare.toJson();
    // Absent values are left out altogether and not written as null.
    for (const char* key : { "endsAt", "waitsFor", "runID", "runOrigin" }) EXPECT_FALSE(bareJson.contains(key)) << key;
    // Pins the exact text, including key order and whole numbers without a decimal point.
    EXPECT_EQ(dumpJson(bareJson),
        R"({"id":"00000000-0000-0000-0000-000000000001","name":"tea","armed":180,"phase":"idle","remaining":180,"alarming":false})");
    EXPECT_EQ(StackTimer::fromJson(bareJson), bare);

    StackTimer full(idOf(2), "pasta", 660, TimerPhase::running, Instant::fromSecondsSince1970(1.5), 12.25, idOf(1),
        true, idOf(3), std::string("iphone"));
    Json fullJson = full.toJson();
    // 1.5 seconds are written as 1500.
    EXPECT_EQ(fullJson["endsAt"], 1500); // milliseconds since 1970
    EXPECT_EQ(StackTimer::fromJson(fullJson), full);

    TimerStack stack({ bare, full }, idOf(2));
    // The round trip goes through text, so parsing and printing are covered as well.
    EXPECT_EQ(TimerStack::fromJson(*parseJson(dumpJson(stack.toJson()))), stack);
    TimerStack unfocused({ bare }, std::nullopt);
    EXPECT_FALSE(unfocused.toJson().contains("focusedID"));
    EXPECT_EQ(TimerStack::fromJson(unfocused.toJson()), unfocused);
}

TEST(TimerStackJson, ReaderKeepsNameAsReadAndIgnoresExtraKeys)
{
    // The extra key "colour" is skipped. The name keeps its spaces as read, and storedName applies
    // the rule on request.
    auto row = StackTimer::fromJson(*parseJson(
        R"({"id":"00000000-0000-0000-0000-00000000000a","name":"  soup  ","armed":60,"phase":"paused","remaining":20,"alarming":false,"colour":"red"})"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->name, "  soup  ");
    EXPECT_EQ(row->storedName(), "soup");
    EXPECT_EQ(row->id, idOf(10));
}

TEST(TimerStackJson, DamagedRowFailsTheWholeStack)
{
    // The one sound row, placed before each damaged one, so a refusal can only come from the
    // second row.
    const std::string good
        = R"({"id":"00000000-0000-0000-0000-000000000001","name":"a","armed":60,"phase":"idle","remaining":60,"alarming":false})";
    // In turn: no alarming key, a phase in the wrong letter case, a length given as text, an
    // unreadable id, and an end that is not a number.
    const char* damaged[] = {
        R"({"id":"00000000-0000-0000-0000-000000000002","name":"b","armed":60,"phase":"idle","remaining":60})",
        R"({"id":"00000000-0000-0000-0000-000000000002","name":"b","armed":60,"phase":"Running","remaining":60,"alarming":false})",
        R"({"id":"00000000-0000-0000-0000-000000000002","name":"b","armed":"60","phase":"idle","remaining":60,"alarming":false})",
        R"({"id":"not-an-id","name":"b","armed":60,"phase":"idle","remaining":60,"alarming":false})",
        R"({"id":"00000000-0000-0000-0000-000000000002","name":"b","armed":60,"phase":"idle","remaining":60,"alarming":false,"endsAt":"soon"})",
    };
    // Shows that the good row passes by itself, and that a stack without focusedID is accepted.
    EXPECT_TRUE(TimerStack::fromJson(*parseJson("{\"timers\":[" + good + "]}")));
    for (const char* row : damaged)
        EXPECT_FALSE(TimerStack::fromJson(*parseJson("{\"timers\":[" + good + "," + row + "]}"))) << row;
    // The list of timers is required, even when a focus is given.
    EXPECT_FALSE(TimerStack::fromJson(*parseJson(R"({"focusedID":"00000000-0000-0000-0000-000000000001"})")));
}

TEST(TimerStackNames, NameAndLengthRulesBeyondAscii)
{
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    struct Case {
        std::string in, stored;
    };
    // The trim goes beyond ASCII blanks, and the cut treats a joined emoji as one character, never
    // splitting it.
    const std::vector<Case> names {
        { "\xC2\xA0word\xE3\x80\x80\xE2\x80\xA8", "word" }, // no-break, ideographic, line separator
        { repeat(family, 81), repeat(family, 80) },
    };
    for (const auto& c : names) EXPECT_EQ(TimerStack::storedName(c.in), c.stored) << c.in;

    // Refused lengths give an empty optional, not the nearest bound.
    for (double refused : { 0.0, std::numeric_limits<double>::infinity(), -0.5 })
        EXPECT_FALSE(TimerStack::clampedLength(refused)) << refused;
}

TEST(TimerStackQueries, QueriesByPhaseAndFallback)
{
    // A paused row reads its frozen rest even when it still carries an end.
    EXPECT_EQ(StackTimer(A, "", 300, TimerPhase::paused, T + 900, 17.0).remainingAt(T), 17);

    // The focus names a removed row and none runs: the first row.
    TimerStack resting({ idle(A), paused(B, 3) }, D);
    // D matches no row and nothing runs, so the first row is the last resort.
    EXPECT_EQ(resting.current()->id, A);

    // Paused and queued rows count as active too.
    TimerStack mixed({ running(A, T + 10), finished(B), idle(C), queued(D, A, 60), paused(X, 5) }, A);
    // B, D and X count; A is focused and C is idle.
    EXPECT_EQ(mixed.otherActiveCount(), 3);

    // The first row with a matching identifier wins.
    TimerStack twins({ idle(A, 10), idle(A, 20) }, std::nullopt);
    // Duplicate ids are not rejected, so row order decides which one is found.
    EXPECT_EQ(twins.timer(A)->armed, 10);
}

TEST(StackTimer, RowJsonKeyOrderAndStrictReader)
{
    StackTimer full(
        A, "walk", 300, TimerPhase::running, Instant::fromSecondsSince1970(1.5), 120.0, B, true, C, "iphone");
    // Fully filled row, used below as the base for the damaged copies.
    const Json good = full.toJson();
    std::vector<std::string> keys;
    for (const auto& [k, v] : good.items()) keys.push_back(k);
    EXPECT_EQ(keys,
        (std::vector<std::string> {
            "id", "name", "armed", "phase", "endsAt", "remaining", "waitsFor", "alarming", "runID", "runOrigin" }));

    // Only required keys are listed; the other four may be missing.
    for (const char* key : { "id", "name", "armed", "phase", "remaining", "alarming" }) {
        Json j = good;
        j.erase(key);
        EXPECT_FALSE(StackTimer::fromJson(j)) << key;
    }
    struct Bad {
        const char* key;
        Json value;
    };
    // Each value has the wrong type or form. Optional keys are checked as strictly as required
    // ones once they are present.
    const std::vector<Bad> bad { { "alarming", 1 }, { "name", 5 }, { "waitsFor", "bad" }, { "runID", 7 } };
    for (const auto& b : bad) {
        Json j = good;
        j[b.key] = b.value;
        EXPECT_FALSE(StackTimer::fromJson(j)) << b.key;
    }
    Json lower = good;
    // A's text contains a hex letter, so this differs from what was written, and reading must
    // still give the same id.
    lower["id"] = text::lowercased(A.text());
    EXPECT_EQ(StackTimer::fromJson(lower)->id, A);
}
