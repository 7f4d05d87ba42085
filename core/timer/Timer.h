#pragma once
// One live timer: a plain countdown or a Pomodoro cycle, optionally queued
// behind another timer. It owns no ticker; its owner ticks it and is told
// when it finishes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/design/Accent.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerHost.h"
#include "core/timer/PomodoroLengths.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct SessionSnapshot;

// The Pomodoro phase that comes after the current one, with its length.
struct FollowingPhase {
    PomodoroPhase phase = PomodoroPhase::work;
    double seconds = 0;
    bool operator==(const FollowingPhase&) const = default;
};

class Timer {
public:
    // Lengths armed by the user.
    static constexpr double kMinimumArmed = 10;
    // Lengths of a phase that begins.
    static constexpr double kMinimumPhase = 1;
    static constexpr double kMaximumLength = 86400;
    // One catch-up never runs more advances than this.
    static constexpr int kCatchUpLimit = 64;
    // Built-in values for a timer without a host.
    static constexpr int kDefaultWorkMinutes = 25;
    static constexpr int kDefaultBreakMinutes = 5;
    static constexpr int kDefaultLongBreakMinutes = 15;

    // The stored fields the owner rebuilds a slot from, in the stored order.
    struct Restored {
        Uuid id;
        std::string name;
        double armed = 0;
        TimerPhase phase = TimerPhase::idle;
        double remaining = 0;
        std::optional<Instant> endsAt;
        double runLength = 0;
        bool pomodoroActive = false;
        PomodoroPhase pomodoroPhase = PomodoroPhase::work;
        int pomodoroRound = 1;
        bool alarming = false;
        std::optional<Accent> accentOverride;
        std::optional<Uuid> waitsFor;
        std::optional<Uuid> runID;
        std::optional<std::string> journalIntention;
        std::optional<std::string> runOrigin;
        std::int64_t phaseIndex = 0;
        std::optional<Instant> phaseStart;
        std::optional<Instant> phaseEnd;
        std::optional<Instant> revision;
    };

    // A fresh idle timer; the length is kept as given, without a clamp.
    Timer(Uuid id, double armed);
    // A timer in the stored state. A running timer without a phase end takes
    // its wall-clock end as the phase end; it has no monotonic deadline until
    // the owner rebuilds one.
    explicit Timer(const Restored& stored);

    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Two timers are the same timer when their identifiers are equal.
    bool operator==(const Timer& other) const { return id == other.id; }

    const Uuid id;

    // Published state. `phase` and `remaining` are changed only by the
    // timer's operations; the others may also be set by the owner. Within
    // one operation `phase` is published last, so its observers see the end
    // and the time left already in place.
    Published<TimerPhase> phase { TimerPhase::idle };
    Published<double> remaining { 0.0 };
    Published<double> armed { 0.0 };
    Published<bool> pomodoroActive { false };
    Published<PomodoroPhase> pomodoroPhase { PomodoroPhase::work };
    Published<int> pomodoroRound { 1 };
    Published<bool> alarming { false };
    Published<std::string> name;
    Published<std::optional<Accent>> accentOverride;

    // Fields the owner may read and write.
    std::weak_ptr<TimerHost> owner;
    std::optional<Uuid> waitsFor;
    std::optional<Uuid> runID;
    std::optional<std::string> runOrigin; // "mac" or "iphone"; absent for a run begun here
    std::optional<std::string> journalIntention;

    // Fields everyone reads and only the timer's operations change.
    std::optional<Instant> endsAt() const { return endsAt_; }
    double runLength() const { return runLength_; }
    std::int64_t phaseIndex() const { return phaseIndex_; }
    std::optional<Instant> phaseStart() const { return phaseStart_; }
    std::optional<Instant> phaseEnd() const { return phaseEnd_; }
    std::optional<Instant> revision() const { return revision_; }
    const std::optional<PomodoroLengths>& runLengths() const { return runLengths_; }

    // Countdown.
    void arm(double seconds);
    void start(const Clock& clock);
    void start(const Clock& clock, bool logging);
    void tick(const Clock& clock);
    double remainingAt(Instant at) const;
    void pause(const Clock& clock);
    void resume(const Clock& clock);
    void extend(double seconds, const Clock& clock);
    void restart(const Clock& clock);
    void reset();
    // Finished only: a plain timer goes idle (absent result); a Pomodoro
    // moves on and returns the phase that ended.
    std::optional<PomodoroPhase> dismissFinished(const Clock& clock);
    void notePublished(Instant at);
    double countdownProgress(Instant at) const;

    // Derived values.
    bool isActive() const;
    double displayedSeconds() const;
    bool trayShowsTime() const;
    bool holdsKeepAwake() const;
    int roundsPerSet() const;
    std::optional<Uuid> journalEntryID() const;

    // Texts, looked up in the core's text table.
    std::optional<std::string> pomodoroStatusText() const;
    std::string statusLabel() const;
    std::string notificationTitle() const;

    // Pomodoro cycle.
    void startPomodoro(int workMinutes, const Clock& clock);
    std::optional<FollowingPhase> followingPhase() const;
    // `trigger` names the cause ("advance", "user-skip", "local-end",
    // "restore-catchup"); it changes nothing in the state.
    void advancePomodoro(const Clock& clock, std::string_view trigger);
    void skipPhase(const Clock& clock);
    // The phase that has just begun waits, paused with its whole length
    // left, until it is resumed; a resume then starts it from that moment.
    void waitAtStart(const Clock& clock);
    // A Pomodoro phase paused with its whole length still left.
    bool waitsAtStart() const;
    // Brings the cycle to the phase that holds the present moment without
    // telling the host; returns the number of advances (0 to 64).
    int catchUpPomodoro(const Clock& clock);

    // Queueing behind another timer.
    void queue(Uuid after);
    void beginQueued(Instant start, const Clock& clock);

    // Session adoption and local corrections of the times (declared and
    // built in their own source file; they work on the private fields below).
    // --- session adoption: begin ---
    // Orders an incoming session against this timer, then adopts it, stops
    // the local run or ignores it.
    void applySyncedSession(const SessionSnapshot& remote, const Clock& clock);
    // Adopts an incoming session without ordering (the live-sync path).
    void applyLiveSession(const SessionSnapshot& remote, const Clock& clock);
    // A length set by the user on an idle or paused plain timer; false when
    // the timer does not take it.
    bool applyCustomLength(double seconds);
    // The wall clock or time zone changed: rebuild a running timer's end.
    void rebaseWallEnd(Instant now);
    // A running timer restored at launch: no more time left than its run
    // length, and a fresh monotonic deadline.
    void adoptRestoredDeadline(Instant now);

private:
    // Ends the local run the way the other device ended its own.
    void stopForRemote(const SessionSnapshot& remote, Instant now);
    void adoptPomodoro(const SessionSnapshot& remote, const Clock& clock);
    void adoptPlain(const SessionSnapshot& remote, const Clock& clock);

public:
    // --- session adoption: end ---

    // The monotonic clock the deadline is kept on; the system's boot-time
    // clock unless a test supplies another.
    void useMonotonicClock(std::shared_ptr<const MonotonicClock> clock);

private:
    friend class TimerInspector; // tests read the internal deadline

    MonotonicInstant monotonicNow() const;
    Instant hostNow() const; // the host's clock, else the system's
    void setRemaining(double value);
    void beginPhase(Instant start, const Clock& clock);
    // Reaches the finished state, then tells the host. Nothing may touch the
    // timer after the call: the host may have changed or dropped it.
    void finish();
    // False once the timer is destroyed: a step that may have told the host
    // copies it first and checks it before touching the timer again.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Ticks; true when this tick finished the timer.
    bool tickFinishing(const Clock& clock);
    PomodoroLengths lengthsFromHost(int workMinutes) const;
    PomodoroLengths currentRunLengths() const;
    void completeSession(double workLength, const Clock& clock);
    // Clears every field of the current run, leaving `armed`, `remaining` and `phase`.
    void clearRun(Instant now);

    std::optional<Instant> endsAt_;
    std::optional<MonotonicInstant> runDeadline_;
    double runLength_ = 0;
    std::int64_t phaseIndex_ = 0;
    std::optional<Instant> phaseStart_;
    std::optional<Instant> phaseEnd_;
    std::optional<Instant> revision_;
    std::optional<Instant> phaseBoundary_;
    std::optional<PomodoroLengths> runLengths_;
    std::shared_ptr<const MonotonicClock> monotonic_;
};

} // namespace bexo
