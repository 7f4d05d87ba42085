#pragma once
// Keeps the display awake through the first idle inhibitor that holds, of
// those SleepInhibitorChoice offers for this session, in its order: the
// session bus's inhibitors answer later, the X server's screen saver at once.
// The one that held is asked first next time. Answers come later: `heldChanged`
// fires when one holds, `holdRefused` when none could. A release that comes
// while an answer is on its way hands the hold back as soon as it arrives.
// Main thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DisplaySleepPreventing.h"
#include "platform/linux/SleepInhibitCalls.h"
#include "platform/linux/XScreenSaverSuspension.h"

namespace bexo {

class DesktopSleepPreventer final : public DisplaySleepPreventing {
public:
    // Long enough for a busy desktop; a service that hangs must not hold
    // the choice up for the bus's own 25 seconds.
    static constexpr int answerTimeoutMs = 5000;

    // The inhibitors to try, in order; by default those of this session.
    explicit DesktopSleepPreventer(
        std::vector<SleepInhibitor> order = sleepInhibitorsFor(SleepInhibitEnvironment::current()));
    ~DesktopSleepPreventer() override;

    bool isHeld() const override { return held_.has_value(); }
    void hold() override;
    void release() override;
    bool isAsking() const override;

    // The inhibitor that holds now, if any.
    std::optional<SleepInhibitor> holdingWith() const;

private:
    struct Call;
    struct Held {
        SleepInhibitor inhibitor;
        SleepInhibitToken token;
        // The X server's screen saver, suspended while this lives.
        std::shared_ptr<XScreenSaverSuspension> suspension;
    };

    void ask(std::size_t attempt);
    void answered(std::size_t attempt, const QDBusMessage& answer);
    void took(std::size_t attempt, Held held);
    void giveBack(const Held& held);
    SleepInhibitor inhibitorAt(std::size_t attempt) const;

    std::vector<SleepInhibitor> order_;
    std::unique_ptr<Call> call_;
    std::optional<Held> held_;
    bool releaseWhenAnswered_ = false;
    std::size_t preferred_ = 0; // index into the order: the one that answered last
};

} // namespace bexo
