// Keep-awake as far as construction, the observers and the popover's menu
// need it: the user's choice and its toast, the timed modes' end, the tile
// value and the assertion that follows the mode. The minute refresh of the
// time left and the spoken announcement of a choice join these.

#include <algorithm>

#include "app/keepawake/KeepAwakeWords.h"
#include "app/model/TimerModel.h"

#include "app/model/ShortcutCopy.h"
#include "app/services/HotkeyGlyphs.h"
#include "app/services/ToastController.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

bool isTimed(KeepAwakeMode mode)
{
    return mode == KeepAwakeMode::timedOption1 || mode == KeepAwakeMode::timedOption2;
}

} // namespace

void TimerModel::applyKeepAwake()
{
    if (isTimed(keepAwake.get()) && keepAwakeDeadline && *keepAwakeDeadline <= clock_->now()) {
        endTimedKeepAwake();
        return;
    }
    const bool wanted = keepAwake.get() != KeepAwakeMode::off;
    if (wanted && !sleepless_->isHeld()) sleepless_->hold();
    if (!wanted && sleepless_->isHeld()) sleepless_->release();
    keepAwakeHeld = sleepless_->isHeld();
}

void TimerModel::rescheduleTimedKeepAwake() { }

void TimerModel::releaseKeepAwake()
{
    ++keepAwakeGeneration;
    keepAwakeExpiry.cancel();
    keepAwakeRefresh.cancel();
    keepAwake = KeepAwakeMode::off;
    keepAwakeSlotID.reset();
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    if (sleepless_->isHeld()) sleepless_->release();
    keepAwakeHeld = false;
}

void TimerModel::toggleKeepAwakeFromShortcut()
{
    keepAwake = keepAwake.get() == KeepAwakeMode::off ? keepAwakeRemembered : KeepAwakeMode::off;
    applyKeepAwake();
}

TimerModel::Slot TimerModel::keepAwakeTarget() const
{
    const auto holds = [](const Slot& s) {
        return s && (s->phase.get() == TimerPhase::running || s->phase.get() == TimerPhase::paused);
    };
    if (const Slot top = slot(focusedID.get()); holds(top)) return top;
    const auto& all = slots.get();
    const auto last = std::find_if(all.rbegin(), all.rend(), holds);
    return last == all.rend() ? nullptr : *last;
}

int TimerModel::keepAwakeMinutes(KeepAwakeMode mode) const
{
    if (mode == KeepAwakeMode::timedOption1) return keepAwakeOption1Minutes.get();
    if (mode == KeepAwakeMode::timedOption2) return keepAwakeOption2Minutes.get();
    return 0;
}

void TimerModel::setKeepAwake(KeepAwakeMode mode)
{
    const Slot target = keepAwakeTarget();
    if (mode == KeepAwakeMode::whileTimer && !target) return;
    ++keepAwakeGeneration;
    keepAwakeExpiry.cancel();
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    keepAwakeSlotID.reset();
    keepAwake = mode;
    if (mode != KeepAwakeMode::off) keepAwakeRemembered = mode;
    if (mode == KeepAwakeMode::whileTimer) keepAwakeSlotID = target->id;
    if (isTimed(mode)) {
        keepAwakeEndNotified = false;
        const int minutes = keepAwakeMinutes(mode);
        keepAwakeStartedMinutes = minutes;
        keepAwakeDeadline = clock_->now() + minutes * 60.0;
        const int generation = keepAwakeGeneration;
        std::weak_ptr<TimerModel> weak = weak_from_this();
        keepAwakeExpiry.after(*scheduler_, std::max(0.0, *keepAwakeDeadline - clock_->now()), [weak, generation] {
            if (auto self = weak.lock(); self && self->keepAwakeGeneration == generation) self->endTimedKeepAwake();
        });
    }
    applyKeepAwake();
}

void TimerModel::endTimedKeepAwake()
{
    if (!isTimed(keepAwake.get())) return;
    ++keepAwakeGeneration;
    keepAwakeExpiry.cancel();
    keepAwake = KeepAwakeMode::off;
    keepAwakeDeadline.reset();
    keepAwakeStartedMinutes.reset();
    sleepless_->release();
    keepAwakeHeld = false;
}

} // namespace bexo

namespace bexo {

namespace {

std::optional<double> secondsLeft(const TimerModel& model)
{
    if (!model.keepAwakeDeadline) return std::nullopt;
    return *model.keepAwakeDeadline - model.clock().now();
}

} // namespace

void TimerModel::noteKeepAwakeChoice(KeepAwakeMode mode)
{
    const int minutes = keepAwakeStartedMinutes.value_or(keepAwakeMinutes(mode));
    KeepAwakeWords::Copy copy = KeepAwakeWords::toastCopy(mode, minutes);
    // With a hot key for keep-awake, the line names it.
    if (mode == KeepAwakeMode::whileTimer)
        copy.detail = ShortcutCopy::keepAwakeAgainLine(HotkeyGlyphs::installed().lock().get());
    announceKeepAwake(copy.detail.empty() ? copy.title : copy.title + " " + copy.detail);
    showToast(copy.title, copy.detail);
}

std::string TimerModel::keepAwakeTileValue() const
{
    return KeepAwakeWords::tileValue(keepAwake.get(), secondsLeft(*this));
}

std::string TimerModel::keepAwakeAccessibilityLabel() const
{
    const KeepAwakeMode mode = keepAwake.get();
    KeepAwakeWords::registerTexts();
    const std::string head = localized("Keep Awake");
    if (mode != KeepAwakeMode::timedOption1 && mode != KeepAwakeMode::timedOption2)
        return head + ", " + KeepAwakeWords::title(mode, 0);
    return head + ", " + KeepAwakeWords::title(mode, keepAwakeStartedMinutes.value_or(0)) + ", "
        + KeepAwakeWords::spokenLeft(secondsLeft(*this));
}

} // namespace bexo
