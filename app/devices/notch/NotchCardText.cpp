/*
 * Works out what the notch shows for timers: which one takes the ear, its colour, name, time and
 * buttons. A timer counts as ringing here only if it is alarming and its id is in the caller's
 * alarm set, so the same set should be passed throughout one drawing.
 */
#include "app/devices/notch/NotchCardText.h"

#include "app/model/TimerModel.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

// The phase counts only while the Pomodoro is active. A plain timer and a work phase share the
// coral, the only colour softCoral changes.
std::uint32_t NotchCardText::ink(const Timer& timer, bool softCoral)
{
    if (timer.pomodoroActive.get()) {
        if (timer.pomodoroPhase.get() == PomodoroPhase::shortBreak) return DesignTokens::Swatches::mint.light;
        if (timer.pomodoroPhase.get() == PomodoroPhase::longBreak) return DesignTokens::Swatches::dusk.light;
    }
    return softCoral ? 0xEE8A74 : 0xFF6B61;
}

NotchCardText::Slot NotchCardText::earSlot(const TimerModel& model, const std::set<Uuid>& alarmIDs)
{
    const auto& slots = model.slots.get();
    // Two passes let a ringing Pomodoro win over a plain timer that rings earlier in the list.
    // Within a pass, list order decides.
    for (const auto& s : slots)
        if (s->alarming.get() && alarmIDs.count(s->id) && s->pomodoroActive.get()) return s;
    for (const auto& s : slots)
        if (s->alarming.get() && alarmIDs.count(s->id)) return s;
    // With nothing ringing, the model's live glance timer comes before the focused one.
    if (auto live = model.glanceLive()) return live;
    return model.focused();
}

bool NotchCardText::earShowsHead(const Timer& timer, bool showBexo)
{
    return timer.pomodoroActive.get() && showBexo;
}

bool NotchCardText::earRings(const Timer& timer, const std::set<Uuid>& alarmIDs)
{
    return timer.alarming.get() && alarmIDs.count(timer.id) != 0;
}

// An unnamed Pomodoro falls back to its status text; an unnamed plain timer has no name, so
// callers must handle none.
std::optional<std::string> NotchCardText::displayName(const Timer& timer)
{
    std::string name = text::trimmed(timer.name.get());
    if (!name.empty()) return name;
    if (timer.pomodoroActive.get()) return timer.pomodoroStatusText();
    return std::nullopt;
}

std::string NotchCardText::timeText(const Timer& timer, bool done)
{
    return done ? std::string("Done") : DurationFormat::clock(timer.displayedSeconds());
}

std::vector<NotchCardText::Button> NotchCardText::buttons(const Timer& timer, bool done)
{
    std::vector<Button> list;
    // A finished timer gets only Stop, even when done is false. Any other phase that is not
    // running offers Resume.
    if (!done && timer.phase.get() != TimerPhase::finished) {
        if (timer.phase.get() == TimerPhase::running)
            list.push_back({ "Pause", "pause.fill", true });
        else
            list.push_back({ "Resume", "play.fill", true });
    }
    list.push_back({ "Stop", "stop.fill", false });
    return list;
}

// Keeps the model's order, so the stack follows the timer list.
std::vector<NotchCardText::Slot> NotchCardText::doneStackSlots(const TimerModel& model, const std::set<Uuid>& alarmIDs)
{
    std::vector<Slot> list;
    for (const auto& s : model.slots.get())
        if (s->alarming.get() && alarmIDs.count(s->id)) list.push_back(s);
    return list;
}

std::string NotchCardText::phasePicture(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::shortBreak:
        return "bexo-break";
    case PomodoroPhase::longBreak:
        return "bexo-long-break";
    default:
        return "bexo-work";
    }
}

} // namespace bexo
