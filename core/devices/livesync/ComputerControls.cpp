/*
 * Answers each question by scanning the slot summaries in the order given, so the first match wins
 * and the caller's order breaks ties. The functions keep no state and change no slot; they return
 * identifiers for the caller to act on. Pomodoro slots are left out of the timers page but still
 * block the reuse of an idle slot.
 */
#include "core/devices/livesync/ComputerControls.h"

#include <algorithm>

namespace bexo {

namespace {

using Slot = ComputerControls::Slot;

template <class Predicate> std::optional<Uuid> firstID(const std::vector<Slot>& slots, Predicate predicate)
{
    const auto found = std::find_if(slots.begin(), slots.end(), predicate);
    if (found == slots.end()) return std::nullopt;
    return found->id;
}

bool counting(const Slot& slot)
{
    return slot.running || slot.paused;
}

} // namespace

std::optional<Uuid> ComputerControls::target(const Control& control, const std::vector<Slot>& slots)
{
    using Kind = Control::Kind;
    switch (control.kind()) {
    case Kind::shortcutToggle:
    case Kind::shortcutStopAlarm:
        return firstID(slots, [](const Slot& s) { return s.focused; });
    case Kind::shortcutPomodoro:
        return firstID(slots, [](const Slot& s) { return s.pomodoro; });
    case Kind::rowPause:
    case Kind::rowResume:
    case Kind::rowStop:
    case Kind::rowRestart:
    case Kind::rowSkip:
        // Row controls name their slot themselves, so they leave the switch and are looked up by
        // identifier below. A row whose slot has gone gives none.
        break;
    }
    const auto& id = control.rowID();
    if (!id) return std::nullopt;
    return firstID(slots, [&](const Slot& s) { return s.id == *id; });
}

// Tries four choices in turn: focused and counting, counting, focused, then the first plain slot.
// A running timer therefore beats a focused idle one.
std::optional<Uuid> ComputerControls::timersPageHero(const std::vector<Slot>& slots)
{
    std::vector<Slot> plain;
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(plain), [](const Slot& s) { return !s.pomodoro; });
    if (auto id = firstID(plain, [](const Slot& s) { return s.focused && counting(s); })) return id;
    if (auto id = firstID(plain, counting)) return id;
    if (auto id = firstID(plain, [](const Slot& s) { return s.focused; })) return id;
    if (!plain.empty()) return plain.front().id;
    return std::nullopt;
}

ComputerControls::TimersPage ComputerControls::timersPage(const std::vector<Slot>& slots)
{
    // Finished slots are live here, unlike in counting(). With A paused and B finished and
    // focused, B is the hero and A the only row.
    std::vector<Slot> live;
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(live),
        [](const Slot& s) { return !s.pomodoro && (counting(s) || s.finished); });
    if (live.empty()) return {};
    const Uuid hero = firstID(live, [](const Slot& s) { return s.focused; }).value_or(live.front().id);
    TimersPage page { hero, {} };
    for (const Slot& slot : live)
        if (slot.id != hero) page.rows.push_back(slot.id);
    return page;
}

ComputerControls::TimersStart ComputerControls::timersStart(const std::vector<Slot>& slots)
{
    // An empty answer means a new slot, so one busy or finished slot, even a Pomodoro, keeps idle
    // slots from being reused.
    if (std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return counting(s) || s.finished; })) return {};
    return { firstID(slots, [](const Slot& s) { return !s.pomodoro && s.idle; }) };
}

} // namespace bexo
