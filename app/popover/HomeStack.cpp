/*
 * Works out the home page's layout afresh on each call and keeps no state. The slot from bigSlot
 * feeds the others: otherTimers leaves it out of the list, and bigCard turns it into a card.
 */
#include "app/popover/HomeStack.h"

#include <algorithm>

namespace bexo {

namespace {

using Slot = TimerModel::Slot;

bool qualifies(const Slot& s)
{
    // Narrower than "not idle": a queued timer fails here and cannot take the large card.
    const TimerPhase phase = s->phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished;
}

} // namespace

Slot HomeStack::bigSlot(const TimerModel& model)
{
    TimerModel::Slots candidates;
    for (const Slot& s : model.slots.get())
        if (qualifies(s)) candidates.push_back(s);
    if (candidates.empty()) return nullptr;
    const Uuid focused = model.focusedID.get();
    auto first = [&](auto&& test) -> Slot {
        const auto found = std::find_if(candidates.begin(), candidates.end(), test);
        return found == candidates.end() ? nullptr : *found;
    };
    auto finished = [](const Slot& s) { return s->phase.get() == TimerPhase::finished; };
    auto isFocused = [&](const Slot& s) { return s->id == focused; };
    // The order of these tests is the ranking. With a focused running timer and another one
    // finished, the finished one gets the card.
    if (Slot s = first([&](const Slot& c) { return isFocused(c) && finished(c); })) return s;
    if (Slot s = first(finished)) return s;
    if (Slot s = first([](const Slot& c) { return c->pomodoroActive.get(); })) return s;
    if (Slot s = first(isFocused)) return s;
    // Reached when the focus is on a timer that does not qualify, such as an idle one.
    return candidates.front();
}

TimerModel::Slots HomeStack::otherTimers(const TimerModel& model, const Slot& big)
{
    TimerModel::Slots others;
    for (const Slot& s : model.slots.get())
        if (s->phase.get() != TimerPhase::idle && s != big) others.push_back(s);
    return others;
}

Slot HomeStack::pomodoroSlot(const TimerModel& model)
{
    for (const Slot& s : model.slots.get())
        if (s->pomodoroActive.get() && s->phase.get() != TimerPhase::idle) return s;
    return nullptr;
}

HomeStack::BigCard HomeStack::bigCard(const Slot& big)
{
    if (!big) return BigCard::none;
    return big->phase.get() == TimerPhase::finished ? BigCard::timesUp : BigCard::running;
}

HomeStack::ComposerArea HomeStack::composerArea(bool hasBigTimer, bool composerOpen)
{
    if (!hasBigTimer) return ComposerArea::composer;
    return composerOpen ? ComposerArea::openComposer : ComposerArea::newTimerLink;
}

bool HomeStack::showsPomodoroSetUp(const TimerModel& model)
{
    return !pomodoroSlot(model) && !model.onboarding().idleOnce.get();
}

std::optional<double> HomeStack::listHeight(double natural, double limit)
{
    // A height of 1 or less counts as not measured yet. With a limit of 300, 180 stays 180 and 420
    // becomes 300.
    if (natural <= 1) return std::nullopt;
    return std::min(limit, natural);
}

} // namespace bexo
