/*
 * Asks the model for the mascot's remarks on the break screen and in the notch, and checks which
 * line it draws and what that does to its bag of lines. The bag keeps one queue per context, made
 * of language, slot, skipped break and work length, and a draw takes one line from the queue that
 * fits. It also remembers the last key and the keys of the current round. A fixed seed and a fixed
 * language make the draws repeatable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ModelTestRig.h"
#include "core/copy/BexoCopy.h"
#include "core/mascot/BexoCue.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Sets the language for one scope and puts the former one back at its end. The member initializer
// reads the old value before the constructor body changes it, so scopes can nest: a Spanish one
// inside the fixture's English one returns to English.
struct LanguageScope {
    TextLanguage saved = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(saved); }
};

struct MascotLines : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    std::mt19937 seeded { 7 };
    LanguageScope english { TextLanguage::english };

    void SetUp() override
    {
        model->showBexo = true;
        model->bexoTalks = true;
        // Gives an index from 0 to bound - 1. The bound must be at least one, because 0 - 1 wraps
        // round to the largest size_t.
        model->bexoLineRandom
            = [this](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(seeded); };
    }
};

enum class Surface { breakScreen, notch };

} // namespace

TEST_F(MascotLines, HiddenOrSilentGivesNoLineAndLeavesTheBag)
{
    // The three combinations with at least one switch off; with both on, a line is expected and
    // the other tests cover that.
    for (auto [shows, talks] : { std::pair { false, true }, { true, false }, { false, false } }) {
        model->showBexo = shows;
        model->bexoTalks = talks;
        for (auto phase : { PomodoroPhase::work, PomodoroPhase::shortBreak, PomodoroPhase::longBreak }) {
            EXPECT_FALSE(model->bexoLineForBreakScreen(phase));
            EXPECT_FALSE(model->bexoLineForNotchTimesUp(phase));
        }
        // An untouched bag shows that the switches are checked before a draw, so no line is used
        // up while nobody sees it.
        EXPECT_EQ(model->bexoLineBag, BexoLineBag {}) << shows << talks;
    }
}

// The phase means different things on the two surfaces. The break screen gets the phase that is on
// now, so a work phase asks for a back-to-it line; the notch gets the phase that just ended, so
// work asks for a break line. The skipped flag counts only for work on the break screen, and the
// other rows set it to show that it is ignored there.
TEST_F(MascotLines, CandidatesAndContextBySurfaceAndPhase)
{
    struct Case {
        const char* what;
        Surface surface;
        PomodoroPhase phase;
        bool skippedFlag; // the model's flag that the last break was skipped
        int workMinutes;
        BexoSlot slot;
        bool skipped; // what the chooser is asked for
    };
    const Case cases[] = {
        { "break screen of a break", Surface::breakScreen, PomodoroPhase::shortBreak, true, 25, BexoSlot::takeABreak,
            false },
        { "break screen back to work", Surface::breakScreen, PomodoroPhase::work, false, 25, BexoSlot::backToIt,
            false },
        { "back to work after a skipped break", Surface::breakScreen, PomodoroPhase::work, true, 25, BexoSlot::backToIt,
            true },
        { "notch after work", Surface::notch, PomodoroPhase::work, true, 25, BexoSlot::takeABreak, false },
        { "notch after a long break", Surface::notch, PomodoroPhase::longBreak, true, 50, BexoSlot::backToIt, false },
        { "break screen, another length", Surface::breakScreen, PomodoroPhase::longBreak, false, 50,
            BexoSlot::takeABreak, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty bag, so the single queue found afterwards must come from
        // its own draw.
        model->bexoLineBag = BexoLineBag {};
        model->bexoSkippedBreak = c.skippedFlag;
        model->workMinutes = c.workMinutes;
        const auto remark = c.surface == Surface::breakScreen ? model->bexoLineForBreakScreen(c.phase)
                                                              : model->bexoLineForNotchTimesUp(c.phase);
        ASSERT_TRUE(remark);

        const auto cues = BexoCue::matching(c.slot, c.workMinutes, c.skipped);
        const std::string context = BexoCue::context("en", c.slot, c.skipped, c.workMinutes);
        ASSERT_EQ(model->bexoLineBag.queues.size(), 1u);
        ASSERT_TRUE(model->bexoLineBag.queues.contains(context));
        // The first draw fills the queue with every fitting cue and takes one out: with n cues, n
        // - 1 remain.
        EXPECT_EQ(model->bexoLineBag.queues.at(context).size() + 1, cues.size());
        const auto drawn = std::find_if(
            cues.begin(), cues.end(), [&](const BexoCue& cue) { return cue.text == model->bexoLineBag.lastKey; });
        ASSERT_NE(drawn, cues.end());
        EXPECT_EQ(*remark, (BexoRemark { drawn->text, std::string(moodImageName(drawn->mood)) }));
    }
}

TEST_F(MascotLines, ARoundOffersEveryFittingLineOnceAndNeverTheClassicOnesAtAnotherLength)
{
    model->workMinutes = 40;
    const auto cues = BexoCue::matching(BexoSlot::takeABreak, 40, false);
    // With a single cue, the check for repeats would prove nothing.
    ASSERT_GE(cues.size(), 2u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < cues.size(); ++i)
        seen.insert(model->bexoLineForBreakScreen(PomodoroPhase::shortBreak)->text);
    // As many draws as there are cues, and as many different texts: no line came twice before the
    // queue ran out.
    EXPECT_EQ(seen.size(), cues.size());
    for (const auto& cue : BexoCue::all())
        if (cue.needsTwentyFive) {
            EXPECT_FALSE(seen.contains(cue.text)) << cue.text;
        }
    // The last field is false at 40 minutes; the Spanish test, which leaves the work length alone,
    // gets true there.
    EXPECT_TRUE(model->bexoLineBag.queues.contains("en|takeABreak|false|false"));
}

TEST_F(MascotLines, TheSameSeedDrawsTheSameLines)
{
    // A second rig gives the other model its own bag, so both start empty and only the seed links
    // them.
    ModelTestRig otherRig;
    auto other = otherRig.build(false);
    other->showBexo = true;
    other->bexoTalks = true;
    // The lambda below holds this generator by reference, so it has to live as long as the other
    // model draws lines.
    std::mt19937 same { 7 };
    other->bexoLineRandom
        = [&same](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(same); };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            model->bexoLineForNotchTimesUp(PomodoroPhase::work), other->bexoLineForNotchTimesUp(PomodoroPhase::work));
}

TEST_F(MascotLines, TheLineIsInTheAppsLanguage)
{
    LanguageScope spanish(TextLanguage::spanish);
    const auto remark = model->bexoLineForBreakScreen(PomodoroPhase::shortBreak);
    ASSERT_TRUE(remark);
    ASSERT_TRUE(model->bexoLineBag.lastKey);
    EXPECT_TRUE(model->bexoLineBag.queues.contains("es|takeABreak|false|true"));
    // The bag keeps the key rather than the translated text, so the Spanish line is looked up from
    // that key.
    EXPECT_EQ(remark->text, BexoCopy::line(*model->bexoLineBag.lastKey, "es"));
}

TEST_F(MascotLines, OnlyTheEndOfABreakBeginsANewRound)
{
    ASSERT_TRUE(model->bexoLineForBreakScreen(PomodoroPhase::shortBreak));
    ASSERT_EQ(model->bexoLineBag.roundKeys.size(), 1u);
    // The end of a work phase keeps the round's keys, since the break that follows belongs to the
    // same round; the end of the long break clears them.
    model->noteBexoRound(PomodoroPhase::work);
    EXPECT_EQ(model->bexoLineBag.roundKeys.size(), 1u);
    model->noteBexoRound(PomodoroPhase::longBreak);
    EXPECT_TRUE(model->bexoLineBag.roundKeys.empty());
}
