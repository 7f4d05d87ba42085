/*
 * Builds ready-made runs so that a test sets just the fields it is about. Plans and records share
 * the run identifier, the start T and the default origin "MAC", so a record can be merged with or
 * compared to what its plan derives.
 */
#pragma once
// Plans and records of the live-run tests: a four-round Pomodoro of 1500,
// 300 and 900 seconds and a five-minute single timer, all starting at T.

#include <string>

#include "core/foundation/Uuid.h"
#include "core/devices/livesync/DeviceInfo.h"
#include "core/devices/livesync/RunPlan.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo::fixtures {

inline const Instant T = Instant::sinceReferenceDate(700000000);

// Sorts before runB, and tests of identifier order rely on that.
inline Uuid runA()
{
    return *Uuid::fromText("AAAAAAAA-0000-0000-0000-000000000001");
}

inline Uuid runB()
{
    return *Uuid::fromText("BBBBBBBB-0000-0000-0000-000000000002");
}

inline RunPlan pomodoroPlan(std::int64_t rounds = 4, std::string origin = "MAC")
{
    return RunPlan(runA(), TimerRunKind::pomodoro, T, RunLengths(1500, 300, 900), rounds, "Focus", std::move(origin));
}

inline RunPlan singlePlan(double seconds = 300)
{
    return RunPlan(runA(), TimerRunKind::single, T, RunLengths(seconds, 0, 0), 1, "Tea", "MAC");
}

// A live Pomodoro copy without events, at a phase index.
inline TimerRun pomodoroRecord(std::int64_t index = 0, std::int64_t version = 1, std::string origin = "MAC")
{
    TimerRun run;
    run.runID = runA();
    run.kind = TimerRunKind::pomodoro;
    run.label = "Focus";
    run.phases = { { "work", 1500 }, { "shortBreak", 300 }, { "longBreak", 900 } };
    run.phaseIndex = index;
    // Parity alone picks the phase, which matches a four-round plan for indexes 0 to 6. Index 7 is
    // the long break there, so a test that needs it must set the phase itself.
    run.phase = { index % 2 ? "shortBreak" : "work", index % 2 ? 300.0 : 1500.0 };
    // The start is T at any index, so the end depends on the phase length alone: index 1 ends at T
    // + 300, not T + 1800.
    run.phaseStart = T;
    run.phaseEnd = T + run.phase.seconds;
    run.state = TimerRunState::running;
    run.version = version;
    run.originDevice = std::move(origin);
    run.updatedAt = T;
    run.rounds = 4;
    // Two phases make a round: indexes 2 and 3 both give round 2.
    run.round = index / 2 + 1;
    return run;
}

inline TimerRun singleRecord(std::int64_t version = 1, std::string origin = "MAC")
{
    // Starts from the Pomodoro record, so whatever differs must be replaced below, including the
    // phase end already computed for 1500 s.
    TimerRun run = pomodoroRecord(0, version, std::move(origin));
    run.kind = TimerRunKind::single;
    run.label = "Tea";
    run.phases = { { "Tea", 300 } };
    run.phase = { "work", 300 };
    run.phaseEnd = T + 300;
    run.rounds.reset();
    run.round.reset();
    return run;
}

// The identifier equals the default origin "MAC". An empty inUse means unknown, which is not the
// same as false.
inline DeviceInfo computerSeen(double secondsAgo, std::optional<bool> inUse, Instant now)
{
    return DeviceInfo("MAC", "mac", "Desk", "production", now - secondsAgo, inUse);
}

} // namespace bexo::fixtures
