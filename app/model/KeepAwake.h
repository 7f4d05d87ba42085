#pragma once
// Keep-awake: which mode holds the display awake, the timed modes' expiry
// and minute refresh, and the words of a choice. Owned by the model, which
// hands it the slots ("this timer" is one of them), the two timed lengths
// and the roads to a toast and an announcement. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/keepawake/KeepAwakeMode.h"
#include "app/keepawake/KeepAwakeWords.h"
#include "app/model/ModelField.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/timer/Timer.h"
#include "platform/DisplaySleepPreventing.h"
#include "platform/Scheduler.h"

namespace bexo {

class KeepAwake {
public:
    using Slot = std::shared_ptr<Timer>;
    using Slots = std::vector<Slot>;

    // What keep-awake works with, all owned by whoever owns it.
    struct Services {
        Scheduler& scheduler;
        const Clock& clock;
        DisplaySleepPreventing& sleepless;
        // Whether a timed mode refreshes its words every minute (the app's
        // own model does; others only expire).
        bool refreshesMinutes = false;
        const ModelField<int>& option1Minutes;
        const ModelField<int>& option2Minutes;
        const ModelField<Slots>& slots;
        // The focused slot, else the first.
        std::function<Slot()> focused;
        std::function<void(const std::string& text)> announce;
        std::function<void(const std::string& title, const std::string& detail)> toast;
    };

    // `ownerWillChange` fires before any field changes, before willChange.
    KeepAwake(Signal<>& ownerWillChange, Services services);
    ~KeepAwake();
    KeepAwake(const KeepAwake&) = delete;
    KeepAwake& operator=(const KeepAwake&) = delete;

    // Fires before any of the fields below changes.
    PartSignal willChange;

    ModelField<KeepAwakeMode> mode;
    // Whether the display is held awake now.
    ModelField<bool> held;
    // Moves every minute of a timed mode, so what shows the time left redraws.
    ModelField<Instant> tick;

    // The user's choice; "while this timer runs" with no timer does nothing.
    void choose(KeepAwakeMode chosen);
    // The announcement and toast of a choice.
    void noteChoice(KeepAwakeMode chosen);
    // Holds or releases the display for the current state.
    void apply();
    // A timer started (its id) or stopped: "while this timer runs" follows
    // the first timer started and ends when another starts; then apply().
    void reconcile(std::optional<Uuid> started);
    // Re-arms a timed mode that still runs (after wake or a clock change).
    void reschedule();
    // At termination: cancels the schedule, turns keep-awake off and
    // releases the assertion, without a toast.
    void release();
    void toggleFromHotkey();
    // The slot "this timer" means: the focused slot when it runs or is
    // paused, else the last such slot.
    Slot target() const;
    // The length of a timed mode in minutes; 0 for the others.
    int minutes(KeepAwakeMode of) const;
    // Ends a timed mode (its deadline came), with one toast per choice.
    void endTimed();
    // The short value of the mode: "On", "42m left", "This timer"...
    std::string tileValue() const;
    // What a screen reader says of the keep-awake control.
    std::string accessibilityLabel() const;
    // Seconds to the end of a timed mode; none without a deadline.
    std::optional<double> secondsLeft() const;

    // The mode the hot key turns on again: the last one chosen.
    KeepAwakeMode remembered() const { return remembered_; }
    void remember(KeepAwakeMode chosen) { remembered_ = chosen; }
    // The slot "while this timer runs" follows.
    std::optional<Uuid> followed() const { return followedID_; }
    void follow(std::optional<Uuid> id) { followedID_ = id; }
    // When a timed mode ends.
    std::optional<Instant> deadline() const { return deadline_; }
    void setDeadline(std::optional<Instant> at) { deadline_ = at; }

    // Follows the preventer's late answers and refusals from now on.
    void observePreventer();
    // Cancels what is scheduled and lets go of a hold, as the owner goes.
    void shutDown();

private:
    Slot slot(const Uuid& id) const;
    void cancelSchedule();
    void scheduleExpiry(Instant at);
    void startRefresh(Instant at);
    void refreshTimed();
    KeepAwakeWords::Copy toastCopy(KeepAwakeMode of) const;
    // The preventer answered a hold: the owed words of the choice now.
    void answered();
    // Nothing on this desktop can keep the display awake: the choice is not
    // made, and the user is told so.
    void refused();

    Services services_;
    std::optional<Uuid> followedID_;
    KeepAwakeMode remembered_ = KeepAwakeMode::untilOff;
    std::optional<Instant> deadline_;
    std::optional<int> startedMinutes_;
    ScheduledWork expiry_;
    ScheduledWork refresh_;
    int generation_ = 0;
    bool endNotified_ = false;
    // A choice whose words wait for the preventer's answer.
    std::optional<KeepAwakeMode> wordsOwed_;
    Subscription heldObserver_;
    Subscription refusedObserver_;
};

} // namespace bexo
