#pragma once
// Keeps the display awake through the first idle inhibitor of the session
// bus that answers (SleepInhibitCalls gives the order). The one that
// answered is asked first next time. Answers come later: `heldChanged`
// fires when one holds, `holdRefused` when none could. A release that comes
// while an answer is on its way hands the hold back as soon as it arrives.
// Main thread only.

#include <cstddef>
#include <memory>
#include <optional>

#include "platform/DisplaySleepPreventing.h"
#include "platform/linux/SleepInhibitCalls.h"

namespace bexo {

class DesktopSleepPreventer final : public DisplaySleepPreventing {
public:
    // Long enough for a busy desktop; a service that hangs must not hold
    // the choice up for the bus's own 25 seconds.
    static constexpr int answerTimeoutMs = 5000;

    DesktopSleepPreventer();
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
    };

    void ask(std::size_t attempt);
    void answered(std::size_t attempt, const QDBusMessage& answer);
    void giveBack(const Held& held);
    SleepInhibitor inhibitorAt(std::size_t attempt) const;

    std::unique_ptr<Call> call_;
    std::optional<Held> held_;
    bool releaseWhenAnswered_ = false;
    std::size_t preferred_ = 0; // index into the order: the one that answered last
};

} // namespace bexo
