/*
 * Supplies the mascot's lines for a moment and the key that names the situation. One table, built
 * once, is filtered in list order by matching(); pool() reduces the result to texts, and context()
 * encodes the inputs that decide that result, with the language in front. A condition added to the
 * filter therefore needs a place in the key too, or different pools would share one key.
 */
#include "core/mascot/MascotCue.h"

#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// The words become part of the context key. The std::string result also lets '|' + flag(...)
// concatenate.
std::string flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

const std::vector<MascotCue>& MascotCue::all()
{
    using M = MascotMood;
    using S = MascotMoment;
    // The values follow the field order of MascotCue, ending in needsTwentyFive and
    // afterSkippedBreak; swapping these two bools would still compile. shownText runs once per
    // line, during the first call, and its results are kept from then on.
    static const std::vector<MascotCue> cues {
        { M::bored, shownText("I've counted the ceiling twice."), S::takeABreak, false, false },
        { M::bored, shownText("Is it break time? Yes? Finally."), S::takeABreak, false, false },
        { M::bored, shownText("Wow. Focusing. Riveting."), S::backToIt, false, false },
        { M::bored, shownText("Are we done yet? We just started."), S::backToIt, false, false },
        { M::bored, shownText("This is the longest 25 minutes ever."), S::backToIt, true, false },
        { M::cocky, shownText("Told you you could do it."), S::takeABreak, false, false },
        { M::cocky, shownText("Obviously. I'm a great coach."), S::takeABreak, false, false },
        { M::cocky, shownText("You're welcome, by the way."), S::takeABreak, false, false },
        { M::cocky, shownText("Another one? Easy."), S::backToIt, false, false },
        { M::cocky, shownText("See? Focus is easy with me around."), S::backToIt, false, false },
        { M::nonchalant, shownText("Take your time. Or don't."), S::takeABreak, false, false },
        { M::nonchalant, shownText("I'm not watching. Okay, I'm watching."), S::takeABreak, false, false },
        { M::nonchalant, shownText("I'll be here. Probably napping."), S::takeABreak, false, false },
        { M::nonchalant, shownText("Cool. Another round. Sure."), S::backToIt, false, false },
        { M::nonchalant, shownText("Break, focus, whatever. I'm here."), S::backToIt, false, false },
        { M::pouty, shownText("Fine. Go rest. See if I care."), S::takeABreak, false, false },
        { M::pouty, shownText("Hmph. Back to it, I guess."), S::backToIt, false, false },
        { M::pouty, shownText("Don't look at me. Look at your work."), S::backToIt, false, false },
        { M::pouty, shownText("I wanted the break first. Whatever."), S::backToIt, false, false },
        { M::pouty, shownText("You skipped your break. Rude."), S::backToIt, false, true },
    };
    return cues;
}

// Returns copies, so a caller may change the list without touching the shared table. An unmarked
// cue passes both condition checks whatever the arguments are.
std::vector<MascotCue> MascotCue::matching(MascotMoment slot, int workMinutes, bool skippedBreak)
{
    std::vector<MascotCue> kept;
    for (const auto& cue : all()) {
        if (cue.slot != slot) continue;
        if (cue.afterSkippedBreak && !skippedBreak) continue;
        // Exactly 25 is required: 24 or 26 minutes drop the line that speaks of 25.
        if (cue.needsTwentyFive && workMinutes != 25) continue;
        kept.push_back(cue);
    }
    return kept;
}

std::vector<std::string> MascotCue::pool(MascotMoment slot, int workMinutes, bool skippedBreak)
{
    std::vector<std::string> texts;
    // The pool keeps table order; any shuffling is left to whoever draws from it.
    for (const auto& cue : matching(slot, workMinutes, skippedBreak)) texts.push_back(cue.text);
    return texts;
}

std::string MascotCue::context(std::string_view language, MascotMoment slot, bool skippedBreak, int workMinutes)
{
    std::string key(language);
    key += '|';
    key += slotName(slot);
    // With "en", backToIt, a skipped break and 50 minutes the key is "en|backToIt|true|false".
    key += '|' + flag(skippedBreak) + '|' + flag(workMinutes == 25);
    return key;
}

} // namespace bexo
