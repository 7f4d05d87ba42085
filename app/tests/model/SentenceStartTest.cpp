#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ModelActionRig.h"
#include "app/model/SentenceStart.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct SentenceStartTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // The saves so far, the one this turn owes included.
    int saves()
    {
        model->storedTimers().flush();
        return rig.notifications->legacyCleanups;
    }
};

PlannedTimer now(int id, std::string name, double seconds)
{
    return { id, std::move(name), seconds, false, std::nullopt };
}

PlannedTimer after(int id, std::string name, double seconds, int follows)
{
    return { id, std::move(name), seconds, true, follows };
}

} // namespace

TEST_F(SentenceStartTest, TogetherBothStartAndTheShorterIsFocused)
{
    const int before = saves();
    const auto ids = startSentence(*model, { now(0, "Tea", 180), now(1, "Pasta", 660) });
    ASSERT_EQ(ids.size(), 2u);
    const auto tea = model->slot(ids[0]);
    const auto pasta = model->slot(ids[1]);
    ASSERT_TRUE(tea && pasta);
    EXPECT_EQ(tea->name.get(), "Tea");
    EXPECT_EQ(pasta->name.get(), "Pasta");
    EXPECT_EQ(tea->phase.get(), TimerPhase::running);
    EXPECT_EQ(pasta->phase.get(), TimerPhase::running);
    EXPECT_EQ(tea->endsAt(), ModelTestRig::kStart + 180);
    EXPECT_EQ(model->focusedID.get(), tea->id);
    EXPECT_EQ(saves(), before + 1);
    // The spare idle slot the model started with is pruned.
    EXPECT_EQ(model->slots->size(), 2u);
    EXPECT_EQ(rig.journal->pendings().size(), 2u);
}

TEST_F(SentenceStartTest, AQueuedTimerBeginsWhenTheOneItFollowsEnds)
{
    const auto ids = startSentence(*model, { now(0, "Focus", 1500), after(1, "Break", 300, 0) });
    ASSERT_EQ(ids.size(), 2u);
    const auto focus = model->slot(ids[0]);
    const auto rest = model->slot(ids[1]);
    EXPECT_EQ(rest->phase.get(), TimerPhase::next);
    EXPECT_EQ(rest->waitsFor, focus->id);
    EXPECT_EQ(model->focusedID.get(), focus->id);

    rig.clock->advance(1500);
    model->tick();
    EXPECT_EQ(focus->phase.get(), TimerPhase::finished);
    EXPECT_EQ(rest->phase.get(), TimerPhase::running);
    EXPECT_EQ(rest->endsAt(), ModelTestRig::kStart + 1800);

    // Taking the start back removes the slots made here.
    model->undoAutostart(ids);
    EXPECT_FALSE(model->slot(ids[0]));
    EXPECT_FALSE(model->slot(ids[1]));
}

TEST_F(SentenceStartTest, LengthsAreClampedAndAnEmptyListChangesNothing)
{
    const int before = saves();
    EXPECT_TRUE(startSentence(*model, {}).empty());
    EXPECT_EQ(saves(), before);

    // Dictation reserved an idle slot beside a running timer: the sentence
    // uses it up, and the spare slot goes.
    model->start(model->slots->front()->id);
    model->presentIdleField();
    ASSERT_TRUE(model->dictationSlot());
    const Uuid reserved = *model->dictationSlot();
    const auto ids = startSentence(*model, { now(0, "Short", 0), now(1, "Long", 100000) });
    EXPECT_EQ(model->slot(ids[0])->armed.get(), 1);
    EXPECT_EQ(model->slot(ids[1])->armed.get(), 86400);
    EXPECT_FALSE(model->dictationSlot());
    EXPECT_FALSE(model->slot(reserved));
}

// A reader's links are not trusted: a position outside the list or the
// timer's own, and every loop of waits, start the timer at once.
TEST_F(SentenceStartTest, WaitsOnlyForTimersThatWillBegin)
{
    using Waits = std::vector<std::optional<std::size_t>>;
    auto links = [](std::vector<std::optional<int>> follows) {
        std::vector<PlannedTimer> planned;
        for (std::size_t i = 0; i < follows.size(); ++i)
            planned.push_back({ static_cast<int>(i), "t", 60, follows[i].has_value(), follows[i] });
        return sentenceWaits(planned);
    };
    EXPECT_EQ(links({ std::nullopt, 0, 0 }), (Waits { std::nullopt, 0, 0 }));
    EXPECT_EQ(links({ -1, 7, std::nullopt }), (Waits { std::nullopt, std::nullopt, std::nullopt }));
    EXPECT_EQ(links({ 0, std::nullopt }), (Waits { std::nullopt, std::nullopt }));
    // A later timer that starts is a valid one to wait for.
    EXPECT_EQ(links({ 1, std::nullopt }), (Waits { 1, std::nullopt }));
    // 0 and 1 wait for each other: both start; 2 waits for 1, which starts.
    EXPECT_EQ(links({ 1, 0, 1 }), (Waits { std::nullopt, std::nullopt, 1 }));
    EXPECT_EQ(links({ 1, 2, 0, 2 }), (Waits { std::nullopt, std::nullopt, std::nullopt, 2 }));

    const auto ids = startSentence(*model, { after(0, "A", 60, 1), after(1, "B", 120, 0), after(2, "C", 30, -4) });
    ASSERT_EQ(ids.size(), 3u);
    for (const auto& id : ids) EXPECT_EQ(model->slot(id)->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->focusedID.get(), ids[2]);
}

TEST_F(SentenceStartTest, ALengthThatIsNoNumberReadsAsNothing)
{
    const auto slots = model->slots.get();
    const int before = saves();
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        EXPECT_TRUE(startSentence(*model, { now(0, "Tea", 180), now(1, "Soup", bad) }).empty());
        EXPECT_EQ(model->slots.get(), slots);
        EXPECT_EQ(saves(), before);
    }
}
