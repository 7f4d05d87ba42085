// The mascot's comment at the end of a Pomodoro phase, for the break screen
// and for time's up in the notch: the fitting cues go into the model's line
// bag under a context of the language and the situation, so a line does not
// come back within a round.

#include "app/model/TimerModel.h"

#include <random>

#include "core/copy/BexoCopy.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::size_t systemBelow(std::size_t bound)
{
    static std::mt19937 generator { std::random_device {}() };
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator);
}

bool isBreak(PomodoroPhase phase)
{
    return phase == PomodoroPhase::shortBreak || phase == PomodoroPhase::longBreak;
}

} // namespace

std::optional<BexoRemark> TimerModel::bexoLineForBreakScreen(PomodoroPhase phase)
{
    if (!showBexo.get() || !bexoTalks.get()) return std::nullopt;
    if (isBreak(phase)) return chooseBexoLine(BexoSlot::takeABreak, false);
    return chooseBexoLine(BexoSlot::backToIt, bexoSkippedBreak);
}

std::optional<BexoRemark> TimerModel::bexoLineForNotchTimesUp(PomodoroPhase ended)
{
    if (!showBexo.get() || !bexoTalks.get()) return std::nullopt;
    return chooseBexoLine(isBreak(ended) ? BexoSlot::backToIt : BexoSlot::takeABreak, false);
}

std::optional<BexoRemark> TimerModel::chooseBexoLine(BexoSlot slot, bool skippedBreak)
{
    const int minutes = workMinutes.get();
    const std::vector<BexoCue> candidates = BexoCue::matching(slot, minutes, skippedBreak);
    std::vector<std::string> pool;
    pool.reserve(candidates.size());
    for (const auto& cue : candidates) pool.push_back(cue.text);

    // The app's own language stands for the first preferred localization.
    const std::string context
        = BexoCue::context(languageCode(TextTables::currentLanguage()), slot, skippedBreak, minutes);
    const auto key = bexoLineBag.next(context, pool, bexoLineRandom ? bexoLineRandom : BexoLineBag::Below(systemBelow));
    if (!key) return std::nullopt;
    for (const auto& cue : candidates)
        if (cue.text == *key) return BexoRemark { BexoCopy::line(*key), std::string(moodImageName(cue.mood)) };
    return std::nullopt;
}

} // namespace bexo
