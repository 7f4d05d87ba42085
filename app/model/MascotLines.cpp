#include "app/model/MascotLines.h"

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

std::optional<BexoRemark> MascotLines::forBreakScreen(PomodoroPhase phase)
{
    if (!settings_.showBexo.get() || !settings_.bexoTalks.get()) return std::nullopt;
    if (isBreak(phase)) return choose(BexoSlot::takeABreak, false);
    return choose(BexoSlot::backToIt, skippedBreak_);
}

std::optional<BexoRemark> MascotLines::forNotchTimesUp(PomodoroPhase ended)
{
    if (!settings_.showBexo.get() || !settings_.bexoTalks.get()) return std::nullopt;
    return choose(isBreak(ended) ? BexoSlot::backToIt : BexoSlot::takeABreak, false);
}

std::optional<BexoRemark> MascotLines::choose(BexoSlot slot, bool skippedBreak)
{
    const int minutes = settings_.workMinutes.get();
    const std::vector<BexoCue> candidates = BexoCue::matching(slot, minutes, skippedBreak);
    std::vector<std::string> pool;
    pool.reserve(candidates.size());
    for (const auto& cue : candidates) pool.push_back(cue.text);

    // The app's own language stands for the first preferred localization.
    const std::string context
        = BexoCue::context(languageCode(TextTables::currentLanguage()), slot, skippedBreak, minutes);
    const auto key = bag_.next(context, pool, random_ ? random_ : BexoLineBag::Below(systemBelow));
    if (!key) return std::nullopt;
    for (const auto& cue : candidates)
        if (cue.text == *key) return BexoRemark { BexoCopy::line(*key), std::string(moodImageName(cue.mood)) };
    return std::nullopt;
}

void MascotLines::noteRoundEnded(PomodoroPhase ending)
{
    if (isBreak(ending)) bag_.beginRound();
}

} // namespace bexo
