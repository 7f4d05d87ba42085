/*
 * Checks which line the mascot says on the break screen and in the notch, and how lines are drawn
 * without repeats. A draw depends on the surface, the phase, the skipped break, the work length
 * and the language; these form a context, and the bag keeps a queue of unused lines for it. Most
 * tests use the lines alone with a seeded random source, while the first goes through a whole
 * model. The expected candidates come from MascotCue, so the tests hold when the set of lines
 * changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ModelTestRig.h"
#include "app/model/MascotLines.h"
#include "core/copy/CoreTexts.h"
#include "core/mascot/MascotCue.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The former language is saved before the constructor switches it, so scopes can be nested: a
// Spanish one inside a test gives English back when it ends.
struct LanguageScope {
    TextLanguage saved = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(saved); }
};

// The lines alone, on settings of their own.
struct MascotLinesTest : ::testing::Test {
    Signal<> willChange;
    ModelField<bool> showBexo { willChange, true };
    ModelField<bool> bexoTalks { willChange, true };
    ModelField<int> workMinutes { willChange, 25 };
    std::mt19937 seeded { 7 };
    LanguageScope english { TextLanguage::english };
    // Optional so that fresh can destroy the part and build a new one in its place within the same
    // test.
    std::optional<MascotLines> lines;

    void SetUp() override { fresh(); }
    // A part with an empty bag, drawing from the seeded source.
    void fresh()
    {
        lines.emplace(MascotLines::Settings { showBexo, bexoTalks, workMinutes });
        // The bound is exclusive while the distribution includes its upper end, hence bound - 1.
        // The bound must be at least 1, since 0 would wrap around to a huge number.
        lines->useRandom(
            [this](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(seeded); });
    }
};

enum class Surface { breakScreen, notch };

} // namespace

TEST(MascotLinesOfTheModel, HiddenOrSilentGivesNoLineAndLeavesTheBag)
{
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    for (auto [shows, talks] : { std::pair { false, true }, { true, false }, { false, false } }) {
        model->settings().showBexo = shows;
        model->settings().bexoTalks = talks;
        for (auto phase : { PomodoroPhase::work, PomodoroPhase::shortBreak, PomodoroPhase::longBreak }) {
            EXPECT_FALSE(model->mascotLines().forBreakScreen(phase));
            EXPECT_FALSE(model->mascotLines().forNotchTimesUp(phase));
        }
        // Asking without an answer must not use up a line, so the bag still equals an empty one
        // after all three phases on both surfaces.
        EXPECT_EQ(model->mascotLines().bag(), MascotLineBag {}) << shows << talks;
    }
}

TEST_F(MascotLinesTest, CandidatesAndContextBySurfaceAndPhase)
{
    struct Case {
        const char* what;
        Surface surface;
        PomodoroPhase phase;
        bool skippedFlag; // the part's flag that the last break was skipped
        int workMinutes;
        MascotMoment slot;
        bool skipped; // what the chooser is asked for
    };
    // The skipped flag is set in several rows but reaches the chooser in one: the break screen
    // going back to work. The notch rows and the row for a break expect false in spite of it.
    const Case cases[] = {
        { "break screen of a break", Surface::breakScreen, PomodoroPhase::shortBreak, true, 25, MascotMoment::takeABreak,
            false },
        { "break screen back to work", Surface::breakScreen, PomodoroPhase::work, false, 25, MascotMoment::backToIt,
            false },
        { "back to work after a skipped break", Surface::breakScreen, PomodoroPhase::work, true, 25, MascotMoment::backToIt,
            true },
        { "notch after work", Surface::notch, PomodoroPhase::work, true, 25, MascotMoment::takeABreak, false },
        { "notch after a long break", Surface::notch, PomodoroPhase::longBreak, true, 50, MascotMoment::backToIt, false },
        { "break screen, another length", Surface::breakScreen, PomodoroPhase::longBreak, false, 50,
            MascotMoment::takeABreak, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        workMinutes = c.workMinutes;
        // An empty bag for each case makes the single queue checked below the work of this one
        // draw.
        fresh();
        lines->setSkippedBreak(c.skippedFlag);
        const auto remark = c.surface == Surface::breakScreen ? lines->forBreakScreen(c.phase)
                                                              : lines->forNotchTimesUp(c.phase);
        ASSERT_TRUE(remark);

        const auto cues = MascotCue::matching(c.slot, c.workMinutes, c.skipped);
        const std::string context = MascotCue::context("en", c.slot, c.skipped, c.workMinutes);
        ASSERT_EQ(lines->bag().queues.size(), 1u);
        ASSERT_TRUE(lines->bag().queues.contains(context));
        // The queue holds the lines still to come, so with the one just drawn it must add up to
        // all the candidates.
        EXPECT_EQ(lines->bag().queues.at(context).size() + 1, cues.size());
        // The bag remembers the drawn line by its key, which is the cue's own text; this finds the
        // cue again to check the mood image as well.
        const auto drawn = std::find_if(
            cues.begin(), cues.end(), [&](const MascotCue& cue) { return cue.text == lines->bag().lastKey; });
        ASSERT_NE(drawn, cues.end());
        EXPECT_EQ(*remark, (MascotRemark { drawn->text, std::string(moodImageName(drawn->mood)) }));
    }
}

TEST_F(MascotLinesTest, ARoundOffersEveryFittingLineOnceAndNeverTheClassicOnesAtAnotherLength)
{
    // Set after the part was built, so the part has to read the length when it draws and not when
    // it is made.
    workMinutes = 40;
    const auto cues = MascotCue::matching(MascotMoment::takeABreak, 40, false);
    ASSERT_GE(cues.size(), 2u);
    std::set<std::string> seen;
    for (std::size_t i = 0; i < cues.size(); ++i)
        seen.insert(lines->forBreakScreen(PomodoroPhase::shortBreak)->text);
    // As many different texts as draws means that no line came twice in the round.
    EXPECT_EQ(seen.size(), cues.size());
    for (const auto& cue : MascotCue::all())
        if (cue.needsTwentyFive) {
            EXPECT_FALSE(seen.contains(cue.text)) << cue.text;
        }
    // The key is made of the language, the moment, whether the break was skipped, and whether the
    // work length is 25 minutes. At 40 the last part is false.
    EXPECT_TRUE(lines->bag().queues.contains("en|takeABreak|false|false"));
}

TEST_F(MascotLinesTest, TheSameSeedDrawsTheSameLines)
{
    Signal<> otherWillChange;
    ModelField<bool> otherShows { otherWillChange, true };
    ModelField<bool> otherTalks { otherWillChange, true };
    ModelField<int> otherMinutes { otherWillChange, 25 };
    MascotLines other({ otherShows, otherTalks, otherMinutes });
    // The same seed as the fixture's, and neither source has been used yet. A draw made earlier on
    // one side would put the two sequences out of step.
    std::mt19937 same { 7 };
    other.useRandom(
        [&same](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(same); });
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            lines->forNotchTimesUp(PomodoroPhase::work), other.forNotchTimesUp(PomodoroPhase::work));
}

TEST_F(MascotLinesTest, TheLineIsInTheAppsLanguage)
{
    // The part was built under English, so this also shows that the language is read at the time
    // of the draw.
    LanguageScope spanish(TextLanguage::spanish);
    const auto remark = lines->forBreakScreen(PomodoroPhase::shortBreak);
    ASSERT_TRUE(remark);
    ASSERT_TRUE(lines->bag().lastKey);
    EXPECT_TRUE(lines->bag().queues.contains("es|takeABreak|false|true"));
    // The bag keeps the key and not the translated text, so the Spanish line is looked up from it.
    EXPECT_EQ(remark->text, CoreTexts::line(*lines->bag().lastKey, "es"));
}

TEST_F(MascotLinesTest, OnlyTheEndOfABreakBeginsANewRound)
{
    ASSERT_TRUE(lines->forBreakScreen(PomodoroPhase::shortBreak));
    ASSERT_EQ(lines->bag().roundKeys.size(), 1u);
    // The end of a work phase leaves the round's used lines in place, so they stay out of the
    // draw; the end of the long break empties the list.
    lines->noteRoundEnded(PomodoroPhase::work);
    EXPECT_EQ(lines->bag().roundKeys.size(), 1u);
    lines->noteRoundEnded(PomodoroPhase::longBreak);
    EXPECT_TRUE(lines->bag().roundKeys.empty());
}
