/*
 * Fixes the JSON form of run events, plans and the PlannedRun that joins them. Writing is compared
 * as exact text, and reading must restore an equal value. Plans and single events are read
 * strictly, so a missing or mistyped field makes the read fail, while a PlannedRun drops
 * unreadable events and keeps the rest. Dates are written in the form the caller names, which must
 * be the same for reading and writing.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/PlannedRun.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/RunPlan.h"

using namespace bexo;

namespace {

constexpr auto kForm = InstantForm::since2001;

Json parsed(const char* text)
{
    // The result is dereferenced unchecked, so the text passed in must be valid JSON.
    return *parseJson(text);
}

RunPlan samplePlan()
{
    return RunPlan(*Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), TimerRunKind::pomodoro,
        Instant::sinceReferenceDate(1000), RunLengths(1500, 300, 900), 4, "Focus", "MAC-1");
}

// The same plan as samplePlan, as text. It is compared character by character, key order included,
// so the two have to change together.
const char* kPlanText = R"({"runID":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","kind":"pomodoro","startedAt":1000,)"
                        R"("lengths":{"work":1500,"shortBreak":300,"longBreak":900},"rounds":4,"label":"Focus",)"
                        R"("origin":"MAC-1"})";

} // namespace

TEST(RunEvent, FlatTypeCodingBothWays)
{
    // The phase number sits beside the type instead of in a nested object. skip writes it as
    // "fromPhase", restartPhase and dismiss as "phase", and the other actions write no number.
    struct Case {
        RunEventAction action;
        const char* json;
    } cases[] = {
        { RunEventAction::skip(2), R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"skip","fromPhase":2})" },
        { RunEventAction::restartPhase(1),
            R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"restartPhase","phase":1})" },
        { RunEventAction::dismiss(5), R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"dismiss","phase":5})" },
        { RunEventAction::pause(), R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"pause"})" },
        { RunEventAction::resume(), R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"resume"})" },
        { RunEventAction::stop(), R"({"id":{"deviceID":"A","counter":3},"at":60,"type":"stop"})" },
    };
    for (const auto& c : cases) {
        const RunEvent event(RunEventID("A", 3), Instant::sinceReferenceDate(60), c.action);
        EXPECT_EQ(dumpJson(*event.toJson(kForm)), c.json);
        auto back = RunEvent::fromJson(parsed(c.json), kForm);
        ASSERT_TRUE(back) << c.json;
        EXPECT_EQ(*back, event);
    }
}

TEST(RunEvent, ReadingRules)
{
    auto extra
        = RunEvent::fromJson(parsed(R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"pause","phase":4})"), kForm);
    // A key the type doesn't use is ignored and not carried along, so it is gone when the event is
    // written again.
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->action, RunEventAction::pause());
    EXPECT_FALSE(extra->toJson(kForm)->contains("phase"));

    // Type names are case-sensitive, and the error repeats the name that was found.
    auto capital = RunEvent::fromJson(parsed(R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"Pause"})"), kForm);
    EXPECT_FALSE(capital);
    EXPECT_EQ(capital.error(), "unknown run event Pause");

    // In order: the number is missing, null, text or too large for a 64-bit integer; then the
    // counter is fractional or missing, and last the time is missing. Nothing is rounded or filled
    // in.
    for (const char* bad : {
             R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"skip"})",
             R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"dismiss","phase":null})",
             R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"restartPhase","phase":"2"})",
             R"({"id":{"deviceID":"A","counter":1},"at":5,"type":"skip","fromPhase":1e30})",
             R"({"id":{"deviceID":"A","counter":1.5},"at":5,"type":"stop"})",
             R"({"id":{"deviceID":"A"},"at":5,"type":"stop"})",
             R"({"id":{"deviceID":"A","counter":1},"type":"stop"})",
         })
        EXPECT_FALSE(RunEvent::fromJson(parsed(bad), kForm)) << bad;
}

TEST(RunEvent, IdentityIsDeviceAndCounterOnly)
{
    const RunEvent a(RunEventID("A", 1), Instant::sinceReferenceDate(5), RunEventAction::pause());
    const RunEvent b(RunEventID("A", 1), Instant::sinceReferenceDate(9), RunEventAction::resume());
    // Two events with the same device and counter are one to the replay, whatever their time or
    // action. The hash must agree with that, or a hashed set would keep both; comparing whole
    // events still tells them apart.
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(std::hash<RunEventID> {}(a.id), std::hash<RunEventID> {}(b.id));
    EXPECT_NE(a, b);
    EXPECT_NE(RunEventAction::skip(1), RunEventAction::skip(2));
    EXPECT_NE(RunEventAction::skip(1), RunEventAction::dismiss(1));
}

TEST(RunEvent, DatesFollowTheEncodersForm)
{
    const RunEvent event(RunEventID("A", 1), Instant::fromSecondsSince1970(1700000000), RunEventAction::stop());
    // The same instant is 1700000000 seconds or a thousand times that in milliseconds. The JSON
    // doesn't say which, so a reader using another form would get a wrong date and no error.
    EXPECT_EQ((*event.toJson(InstantForm::millis1970))["at"], 1700000000000);
    EXPECT_EQ((*event.toJson(InstantForm::seconds1970))["at"], 1700000000);
    auto back = RunEvent::fromJson(*event.toJson(InstantForm::millis1970), InstantForm::millis1970);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at, event.at);
}

TEST(RunPlan, RoundTripAndRequiredKeys)
{
    const RunPlan plan = samplePlan();
    EXPECT_EQ(dumpJson(*plan.toJson(kForm)), kPlanText);
    auto back = RunPlan::fromJson(parsed(kPlanText), kForm);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plan);

    for (const char* key : { "runID", "kind", "startedAt", "lengths", "rounds", "label", "origin" }) {
        Json missing = parsed(kPlanText);
        missing.erase(key);
        EXPECT_FALSE(RunPlan::fromJson(missing, kForm)) << key;
        // A null counts as missing: no required key falls back to a default.
        Json null = parsed(kPlanText);
        null[key] = nullptr;
        EXPECT_FALSE(RunPlan::fromJson(null, kForm)) << key;
    }
    Json noWork = parsed(kPlanText);
    noWork["lengths"].erase("work");
    EXPECT_FALSE(RunPlan::fromJson(noWork, kForm));
    Json otherKind = parsed(kPlanText);
    otherKind["kind"] = "Pomodoro";
    EXPECT_FALSE(RunPlan::fromJson(otherKind, kForm));
    Json unknown = parsed(kPlanText);
    // Unknown keys are accepted, so a plan with additional fields can still be read.
    unknown["colour"] = "red";
    EXPECT_TRUE(RunPlan::fromJson(unknown, kForm));
}

TEST(RunPlan, NonFiniteLengthFailsTheWrite)
{
    RunPlan plan = samplePlan();
    // JSON has no NaN or infinity, so the write fails as a whole instead of putting null in their
    // place.
    plan.lengths.shortBreak = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(plan.toJson(kForm));
    plan = samplePlan();
    plan.lengths.work = std::numeric_limits<double>::infinity();
    // The failure of the inner plan carries over to the PlannedRun around it.
    EXPECT_FALSE(PlannedRun(plan, {}).toJson(kForm));
}

TEST(RunPlan, RoundsBeyondAnyRealRunAreUnreadable)
{
    // The last value is 2 to the power of 40. Refusing such counts on reading keeps a short text
    // from asking for a huge number of phases.
    for (const char* rounds : { "1001", "1000000000000", "1099511627776" }) {
        Json plan = parsed(kPlanText);
        plan["rounds"] = parsed(rounds);
        EXPECT_FALSE(RunPlan::fromJson(plan, kForm)) << rounds;
    }
    Json ten = parsed(kPlanText);
    ten["rounds"] = 10;
    EXPECT_TRUE(RunPlan::fromJson(ten, kForm));
    // A negative count can be read; the derivation then treats it as one round.
    Json negative = parsed(kPlanText);
    negative["rounds"] = -3;
    EXPECT_TRUE(RunPlan::fromJson(negative, kForm));
}

TEST(PlannedRun, LenientEvents)
{
    const std::string plan = kPlanText;
    auto read = [&](const std::string& events) {
        // The events text follows the plan directly, so it has to bring its own leading comma. The
        // joined string lives until the end of this statement, long enough for the parser to use
        // its pointer.
        return PlannedRun::fromJson(parsed(("{\"plan\":" + plan + events + "}").c_str()), kForm);
    };
    // Absent and null both mean no events, but a value of the wrong type fails the read.
    EXPECT_TRUE(read("")->events.empty());
    EXPECT_TRUE(read(",\"events\":null")->events.empty());
    EXPECT_FALSE(read(",\"events\":{}"));

    auto dropped = read(R"(,"events":[{"id":{"deviceID":"A","counter":1},"at":5,"type":"pause"},)"
                        R"({"id":{"deviceID":"A","counter":2},"at":6,"type":"skip"},)"
                        R"({"id":{"deviceID":"A","counter":3},"at":7,"type":"resume"},)"
                        R"({"id":{"deviceID":"A","counter":3},"at":7,"type":"resume"}])");
    ASSERT_TRUE(dropped);
    // Four events go in and the skip without "fromPhase" is dropped. The repeated resume stays,
    // which leaves three.
    ASSERT_EQ(dropped->events.size(), 3u); // repeats are the replay's business
    EXPECT_EQ(dropped->events[0].action, RunEventAction::pause());
    EXPECT_EQ(dropped->events[1].action, RunEventAction::resume());

    // The leniency ends at the plan: without its origin the whole document is refused.
    Json noOrigin = parsed(kPlanText);
    noOrigin.erase("origin");
    Json document = Json::object();
    document["plan"] = noOrigin;
    document["events"] = Json::array();
    EXPECT_FALSE(PlannedRun::fromJson(document, kForm));
}

TEST(PlannedRun, EventsAlwaysWrittenAndBounded)
{
    PlannedRun run(samplePlan(), {});
    Json written = *run.toJson(kForm);
    // An empty list is written as an empty array and not left out.
    ASSERT_TRUE(written.contains("events"));
    EXPECT_TRUE(written["events"].empty());

    run.events.push_back(RunEvent(RunEventID("B", 7), Instant::sinceReferenceDate(1200), RunEventAction::skip(0)));
    EXPECT_EQ(*PlannedRun::fromJson(*run.toJson(kForm), kForm), run);

    // written was made before the skip was added, so the flood starts empty and ends with exactly
    // 10001 events. Each one is readable by itself, so it is their number that makes the read
    // fail.
    Json flood = written;
    Json event = *run.events[0].toJson(kForm);
    for (int i = 0; i < 10001; ++i) flood["events"].push_back(event);
    EXPECT_FALSE(PlannedRun::fromJson(flood, kForm));
}
