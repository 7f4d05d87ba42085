#include <gtest/gtest.h>

#include "app/popover/Composer.h"
#include "core/presets/PresetStore.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

class ComposerTest : public ModelFixture {
protected:
    PopoverState state;
};

TEST_F(ComposerTest, TheShownIdleTimerIsTheFocusedPlainOneElseTheFirstIdle)
{
    auto base = first();
    auto second = plain(TimerPhase::idle, 120);
    model->focusedID = second->id;
    EXPECT_EQ(Composer::plainIdle(*model), second);
    auto running = plain(TimerPhase::running);
    model->focusedID = running->id;
    EXPECT_EQ(Composer::plainIdle(*model), base);
    // Without an idle plain timer there is none to show.
    model->removeSlot(base->id, false);
    model->removeSlot(second->id, false);
    EXPECT_FALSE(Composer::plainIdle(*model));
}

TEST_F(ComposerTest, TheDialWritesTheShownTimerAtOnceOrOnlyTheQueuedLength)
{
    auto shown = first();
    EXPECT_DOUBLE_EQ(Composer::timerSeconds(state, *model), shown->armed.get());
    Composer::setTimerSeconds(state, *model, 420);
    EXPECT_DOUBLE_EQ(shown->armed.get(), 420);
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 420);
    EXPECT_EQ(state.localArm, 420);
    EXPECT_FALSE(state.lengthFromPreset);

    // Without an idle plain timer the big clock shows the queued length.
    model->start(shown->id);
    ASSERT_FALSE(Composer::plainIdle(*model));
    state.localArm.reset();
    Composer::setTimerSeconds(state, *model, 90);
    EXPECT_DOUBLE_EQ(Composer::timerSeconds(state, *model), 90);
    EXPECT_DOUBLE_EQ(shown->armed.get(), 420);
    EXPECT_FALSE(state.localArm);
}

// Start with every timer idle: the timer the composer shows starts, not
// the first idle plain timer in slot order.
TEST_F(ComposerTest, StartStartsTheShownIdleTimerNotTheFirstInSlotOrder)
{
    auto firstIdle = first();
    auto shown = plain(TimerPhase::idle, 1500);
    model->focusedID = shown->id;
    const auto started = Composer::beginQueuedTimer(state, *model);
    EXPECT_EQ(started, shown);
    EXPECT_EQ(shown->phase.get(), TimerPhase::running);
    EXPECT_DOUBLE_EQ(shown->armed.get(), 1500);
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 1500);
    EXPECT_EQ(firstIdle->phase.get(), TimerPhase::idle);
}

TEST_F(ComposerTest, WhileATimerIsActiveStartMakesANewTimerOfTheQueuedLength)
{
    for (TimerPhase phase : { TimerPhase::running, TimerPhase::paused, TimerPhase::finished }) {
        build(false);
        auto active = plain(phase, 900);
        PopoverState fresh;
        fresh.queuedSeconds = 240;
        const auto started = Composer::beginQueuedTimer(fresh, *model);
        ASSERT_TRUE(started);
        EXPECT_NE(started, active);
        EXPECT_EQ(started->phase.get(), TimerPhase::running);
        EXPECT_DOUBLE_EQ(started->armed.get(), 240);
    }
}

TEST_F(ComposerTest, APresetLengthStartsWithThePresetsAccentUntilTheDialMoves)
{
    const TimerPreset preset = model->presets().presets.get().at(1);
    model->presets().setAccent(Accent::violet, preset.id);
    state.queuedSeconds = preset.seconds;
    state.lengthFromPreset = true;
    EXPECT_EQ(Composer::queuedAccent(state, *model), Accent::violet);
    model->startNew(60); // Start then makes a new timer of the queued length
    auto started = Composer::beginQueuedTimer(state, *model);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->accentOverride.get(), Accent::violet);

    Composer::setTimerSeconds(state, *model, preset.seconds);
    EXPECT_FALSE(Composer::queuedAccent(state, *model));
    started = Composer::beginQueuedTimer(state, *model);
    EXPECT_FALSE(started->accentOverride.get());
}

TEST_F(ComposerTest, PreviewsSentencesAndMisses)
{
    const SentencePreview tea { false, { { 0, "tea", 180, false, std::nullopt } } };
    Composer::takePreview(state, *model, false, tea);
    EXPECT_TRUE(Composer::showsPreview(state));
    // Still reading shows; read with nothing in it does not.
    Composer::takePreview(state, *model, false, SentencePreview { true, {} });
    EXPECT_TRUE(Composer::showsPreview(state));
    Composer::takePreview(state, *model, false, SentencePreview { false, {} });
    EXPECT_FALSE(Composer::showsPreview(state));
    // Listening with autostart on: no preview at all.
    model->settings().autostartTimers = true;
    Composer::takePreview(state, *model, true, tea);
    EXPECT_FALSE(state.sentencePreview);

    state.sentenceMiss = true;
    state.sentencePreview = tea;
    const auto ids = Composer::startSentence(state, *model, tea.timers);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(model->slot(ids[0])->phase.get(), TimerPhase::running);
    EXPECT_FALSE(state.sentenceMiss);
    EXPECT_FALSE(state.sentencePreview);
}

// "Couldn't read that" belongs to the text that could not be read: a length
// read afterwards, or a start, ends it, so the next composer opens clean.
TEST_F(ComposerTest, AReadLengthOrAStartEndsTheMissAndThePreview)
{
    const SentencePreview tea { false, { { 0, "tea", 180, false, std::nullopt } } };
    state.sentenceMiss = true;
    state.sentencePreview = tea;
    Composer::typedLength(state, 600);
    EXPECT_FALSE(state.sentenceMiss);
    EXPECT_FALSE(state.sentencePreview);
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 600);

    state.sentenceMiss = true;
    state.sentencePreview = tea;
    ASSERT_TRUE(Composer::beginQueuedTimer(state, *model));
    EXPECT_FALSE(state.sentenceMiss);
    EXPECT_FALSE(state.sentencePreview);
}

// "13h" is read, but no timer takes it: the line says the limit, in the
// command line's words; an emptied field takes its line away.
TEST_F(ComposerTest, AMissSaysTheLimitForALengthOutOfRangeAndGoesWithTheFieldsText)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    Composer::noteMiss(state, true);
    EXPECT_TRUE(state.sentenceMiss);
    EXPECT_EQ(Composer::missLine(state), "Pick a time between 0:01 and 12:00:00.");
    Composer::noteMiss(state, false);
    EXPECT_EQ(Composer::missLine(state), "Couldn't read that");
    Composer::noteMiss(state, true);
    Composer::fieldCleared(state);
    EXPECT_FALSE(state.sentenceMiss);
    EXPECT_EQ(Composer::missLine(state), "Couldn't read that");
}
