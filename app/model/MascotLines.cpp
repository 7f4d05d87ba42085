/*
 * Picks a mascot remark for the end of a Pomodoro phase. The two entry points check the settings
 * and turn the phase into a moment; choose() checks neither setting, gathers the fitting cues and
 * lets the line bag draw one under a context. noteRoundEnded() opens a new round in that bag after
 * a break.
 */
#include "app/model/MascotLines.h"

#include <random>

#include "core/copy/CoreTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::size_t systemBelow(std::size_t bound)
{
    static std::mt19937 generator { std::random_device {}() };
    // The range includes both ends: a bound of 4 gives 0 to 3. The bound must be at least 1, since
    // 0 - 1 wraps around.
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}

bool isBreak(PomodoroPhase phase)
{
    return phase == PomodoroPhase::shortBreak || phase == PomodoroPhase::longBreak;
}

} // namespace

std::optional<MascotRemark> MascotLines::forBreakScreen(PomodoroPhase phase)
{
    if (!settings_.showBexo.get() || !settings_.bexoTalks.get()) return std::nullopt;
    if (isBreak(phase)) return choose(MascotMoment::takeABreak, false);
    return choose(MascotMoment::backToIt, skippedBreak_);
}

std::optional<MascotRemark> MascotLines::forNotchTimesUp(PomodoroPhase ended)
{
    if (!settings_.showBexo.get() || !settings_.bexoTalks.get()) return std::nullopt;
    // `ended` is the phase just over, so the mapping is the reverse of forBreakScreen().
    return choose(isBreak(ended) ? MascotMoment::backToIt : MascotMoment::takeABreak, false);
}

std::optional<MascotRemark> MascotLines::choose(MascotMoment slot, bool skippedBreak)
{
    const int minutes = settings_.workMinutes.get();
    const std::vector<MascotCue> candidates = MascotCue::matching(slot, minutes, skippedBreak);
    std::vector<std::string> pool;
    pool.reserve(candidates.size());
    for (const auto& cue : candidates) pool.push_back(cue.text);

    // The app's own language stands for the first preferred localization.
    const std::string context
        = MascotCue::context(languageCode(TextTables::currentLanguage()), slot, skippedBreak, minutes);
    const auto key = bag_.next(context, pool, random_ ? random_ : MascotLineBag::Below(systemBelow));
    if (!key) return std::nullopt;
    // The bag returns only the text, so the cue is found again for its mood; the first with that
    // text wins.
    for (const auto& cue : candidates)
        if (cue.text == *key) return MascotRemark { CoreTexts::line(*key), std::string(moodImageName(cue.mood)) };
    return std::nullopt;
}

void MascotLines::noteRoundEnded(PomodoroPhase ending)
{
    if (isBreak(ending)) bag_.beginRound();
}

} // namespace bexo
