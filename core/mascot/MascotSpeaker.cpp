/*
 * Turns a timer state into a mascot line and holds it while the situation lasts. `slot` picks the
 * moment, `cues` lists what may be said there, and `update` draws one text from the bag and pairs
 * it with its mood picture. A silent or slotless state drops the line but not the bag, so its
 * memory of used lines carries on.
 */
#include "core/mascot/MascotSpeaker.h"

#include "core/timer/PhaseCoding.h"

namespace bexo {

std::optional<MascotMoment> MascotSpeaker::slot(TimerPhase phase, PomodoroPhase pomodoroPhase)
{
    const bool work = pomodoroPhase == PomodoroPhase::work;
    switch (phase) {
    case TimerPhase::running:
    case TimerPhase::paused:
        return work ? MascotMoment::backToIt : MascotMoment::takeABreak;
    case TimerPhase::finished:
        return work ? MascotMoment::takeABreak : MascotMoment::backToIt;
    case TimerPhase::idle:
    case TimerPhase::next:
        break;
    }
    return std::nullopt;
}

std::vector<MascotCue> MascotSpeaker::cues(MascotMoment slot, int workMinutes, bool skippedBreak)
{
    return MascotCue::matching(slot, workMinutes, skippedBreak);
}

void MascotSpeaker::update(bool speaks, TimerPhase phase, PomodoroPhase pomodoroPhase, int workMinutes, bool skippedBreak,
    std::string_view language, bool endingBreak, const MascotLineBag::Below& below)
{
    const auto slotNow = slot(phase, pomodoroPhase);
    if (!speaks || !slotNow) {
        current_.reset();
        held_.clear();
        return;
    }
    // Runs before the held-line check, so a round can restart even when the line stays.
    if (endingBreak) bag_.beginRound();

    std::string situation = MascotCue::context(language, *slotNow, skippedBreak, workMinutes);
    situation += '|';
    situation += toText(pomodoroPhase);
    // Running and paused both give false here, so pausing keeps the line.
    situation += phase == TimerPhase::finished ? "|true" : "|false";
    if (situation == held_ && current_) return;

    held_ = situation;
    const auto kept = cues(*slotNow, workMinutes, skippedBreak);
    std::vector<std::string> pool;
    for (const auto& cue : kept) pool.push_back(cue.text);
    // The bag's context lacks the phase suffix, so situations with the same cues share one
    // shuffle.
    const auto drawn = bag_.next(MascotCue::context(language, *slotNow, skippedBreak, workMinutes), pool, below);
    current_.reset();
    if (!drawn) return;
    for (const auto& cue : kept) {
        if (cue.text == *drawn) {
            current_ = MascotLine { *drawn, std::string(moodImageName(cue.mood)) };
            return;
        }
    }
}

} // namespace bexo
