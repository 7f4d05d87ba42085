/*
 * Checks how a timer run is written to JSON, read back, and reduced to its pomodoro lengths. The
 * tests start from one valid pomodoro run, change a field or a JSON key, and compare the outcome.
 * Reading is strict about required keys and number ranges but ignores unknown keys and drops
 * single bad events. Writing fails as a whole when a number is not finite.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/TimerRun.h"

using namespace bexo;

namespace {

// Reader and writer must share this form, because a bare JSON number does not say which epoch it
// counts from.
constexpr auto kForm = InstantForm::since2001;

// The phase is work while phases[2] is longBreak, so phaseIndex 2 does not pick an entry from
// phases here. The fields left unset are the optional ones that the key-order test fills in.
TimerRun pomodoroRun()
{
    TimerRun run;
    run.runID = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    run.kind = TimerRunKind::pomodoro;
    run.label = "Focus";
    run.phases = { { "work", 1500 }, { "shortBreak", 300 }, { "longBreak", 900 } };
    run.phaseIndex = 2;
    run.phase = { "work", 1500 };
    run.phaseEnd = Instant::sinceReferenceDate(5000);
    run.state = TimerRunState::running;
    run.version = 3;
    run.originDevice = "MAC-1";
    run.updatedAt = Instant::sinceReferenceDate(4000);
    run.rounds = 4;
    run.round = 2;
    return run;
}

// Dereferences the result unchecked, so it suits only runs whose numbers are all finite.
Json written(const TimerRun& run)
{
    return *run.toJson(kForm);
}

} // namespace

TEST(TimerRun, WritesKeysInFieldOrderAndOmitsAbsentOnes)
{
    TimerRun run = pomodoroRun();
    run.events.push_back(RunEvent(RunEventID("MAC-1", 1), Instant::sinceReferenceDate(3000), RunEventAction::pause()));
    run.slotID = Uuid();
    run.presetRef = Uuid();
    run.phaseStart = Instant::sinceReferenceDate(3500);
    run.pausedRemaining = 12.5;
    run.silencedPhaseIndex = 1;
    run.runStartedAt = Instant::sinceReferenceDate(100);
    std::vector<std::string> keys;
    const Json json = written(run);
    // Iteration follows the stored key order, so this comparison pins the order as well as the set
    // of keys.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected { "runID", "kind", "presetRef", "label", "phases", "phaseIndex", "phase",
        "phaseStart", "phaseEnd", "pausedRemaining", "silencedPhaseIndex", "state", "version", "originDevice",
        "updatedAt", "rounds", "round", "events", "slotID", "runStartedAt" };
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(*TimerRun::fromJson(written(run), kForm), run);

    TimerRun bare = pomodoroRun();
    // An empty phases list is still written as [], whereas an empty events list leaves its key
    // out.
    bare.phases.clear();
    const Json minimal = written(bare);
    EXPECT_FALSE(minimal.contains("events"));
    EXPECT_FALSE(minimal.contains("pausedRemaining"));
    EXPECT_EQ(minimal["phases"], Json::array());
    EXPECT_EQ(*TimerRun::fromJson(minimal, kForm), bare);
}

TEST(TimerRun, ReadingRules)
{
    const Json good = written(pomodoroRun());
    // Each pass removes one key from a fresh copy, so a refusal can only come from that key.
    for (const char* key :
        { "runID", "kind", "label", "phaseIndex", "phase", "state", "version", "originDevice", "updatedAt" }) {
        Json missing = good;
        missing.erase(key);
        EXPECT_FALSE(TimerRun::fromJson(missing, kForm)) << key;
    }
    // A nullptr value becomes JSON null, which phases and pausedRemaining accept. The rounds value
    // 1099511627776 is 2^40, whose low 32 bits are zero: narrowing it before the range check would
    // turn it into a harmless-looking 0. Round 5000 and index 2000 fit an int easily and fail on
    // the smaller limits instead.
    struct Case {
        const char* what;
        const char* key;
        Json value;
        bool readable;
    } cases[] = {
        { "other kind", "kind", "timer", false },
        { "other state", "state", "Running", false },
        { "phases missing reads empty", "phases", nullptr, true },
        { "bad phase entry", "phases", Json::parse(R"([{"name":"work"}])"), false },
        { "events not an array", "events", Json::object(), false },
        { "pausedRemaining null", "pausedRemaining", nullptr, true },
        { "huge version", "version", 1e30, false },
        { "fractional index", "phaseIndex", 1.5, false },
        { "rounds of 10^12", "rounds", 1000000000000LL, false },
        { "rounds near 2^40", "rounds", 1099511627776LL, false },
        { "round past the limit", "round", 5000, false },
        { "index past the limit", "phaseIndex", 2000, false },
        { "twelve rounds", "rounds", 12, true },
        { "unknown key", "colour", "red", true },
    };
    for (const auto& c : cases) {
        Json json = good;
        json[c.key] = c.value;
        EXPECT_EQ(TimerRun::fromJson(json, kForm).hasValue(), c.readable) << c.what;
    }
    Json nullPaused = good;
    nullPaused["pausedRemaining"] = nullptr;
    auto run = TimerRun::fromJson(nullPaused, kForm);
    EXPECT_FALSE(run->pausedRemaining);
    EXPECT_FALSE(written(*run).contains("pausedRemaining"));
}

TEST(TimerRun, BadEventEntriesAreDroppedInOrder)
{
    Json json = written(pomodoroRun());
    // The type rewind is unknown, so only the second entry is dropped and counters 1 and 3 remain
    // in order.
    json["events"] = Json::parse(R"([{"id":{"deviceID":"A","counter":1},"at":5,"type":"pause"},)"
                                 R"({"id":{"deviceID":"A","counter":2},"at":6,"type":"rewind"},)"
                                 R"({"id":{"deviceID":"A","counter":3},"at":7,"type":"resume"}])");
    auto run = TimerRun::fromJson(json, kForm);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->events.size(), 2u);
    EXPECT_EQ(run->events[0].id.counter, 1);
    EXPECT_EQ(run->events[1].id.counter, 3);

    Json flood = written(pomodoroRun());
    flood["events"] = Json::array();
    // Every entry here is valid, so it is the count of 10001 that refuses the whole run instead of
    // trimming the list.
    for (int i = 0; i < 10001; ++i) flood["events"].push_back(json["events"][0]);
    EXPECT_FALSE(TimerRun::fromJson(flood, kForm));
}

TEST(TimerRun, NonFiniteNumbersFailTheWrite)
{
    // JSON has no notation for infinity or NaN, so toJson returns an empty result.
    TimerRun run = pomodoroRun();
    run.pausedRemaining = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(run.toJson(kForm));
    // Starts afresh, since the infinite pausedRemaining would otherwise hide the effect of the
    // NaN.
    run = pomodoroRun();
    run.phases[1].seconds = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(run.toJson(kForm));
}

TEST(TimerRun, PomodoroLengths)
{
    auto lengthsWith = [](auto change) {
        TimerRun run = pomodoroRun();
        change(run);
        return run.pomodoroLengths();
    };
    EXPECT_EQ(lengthsWith([](TimerRun&) {}), PomodoroLengths(1500, 300, 900, 4));
    // Rounds are clamped to 1 through 8 here, not when read: the reading rules accept 12, and this
    // call turns it into 8.
    EXPECT_EQ(lengthsWith([](TimerRun& r) { r.rounds = 0; })->rounds, 1);
    EXPECT_EQ(lengthsWith([](TimerRun& r) { r.rounds = 12; })->rounds, 8);
    EXPECT_FALSE(lengthsWith([](TimerRun& r) { r.rounds.reset(); }));
    EXPECT_FALSE(lengthsWith([](TimerRun& r) { r.phases.pop_back(); }));
    EXPECT_FALSE(lengthsWith([](TimerRun& r) { r.kind = TimerRunKind::stack; }));
    EXPECT_FALSE(lengthsWith([](TimerRun& r) { r.phases.clear(); }));
    // Lengths are looked up by phase name, not by position, and the first match wins: work gives
    // 1200, not the later 1.
    EXPECT_EQ(lengthsWith([](TimerRun& r) {
        r.phases = { { "longBreak", 600 }, { "work", 1200 }, { "shortBreak", 60 }, { "work", 1 } };
    }),
        PomodoroLengths(1200, 60, 600, 4));
}

TEST(TimerRun, TerminalStatesAndEquality)
{
    const std::pair<TimerRunState, bool> states[] = { { TimerRunState::running, false },
        { TimerRunState::paused, false }, { TimerRunState::stopped, true }, { TimerRunState::finished, true } };
    for (auto [state, terminal] : states) {
        TimerRun run = pomodoroRun();
        run.state = state;
        EXPECT_EQ(run.isTerminal(), terminal) << toText(state);
    }
    TimerRun later = pomodoroRun();
    // Equality covers updatedAt too, so one second of difference makes two runs unequal.
    later.updatedAt = later.updatedAt + 1;
    EXPECT_NE(later, pomodoroRun());
}
