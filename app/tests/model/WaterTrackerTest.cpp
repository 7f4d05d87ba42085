// The water log the model owns, on in-memory preferences and a test clock.

#include <gtest/gtest.h>

#include "ModelTestRig.h"
#include "core/journal/JournalDay.h"
#include "core/journal/center/JournalCenter.h"
#include "core/water/WaterStore.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Members are initialised in the order they are declared, so the rig must stay above the model
// that is built from it. They are destroyed in reverse, which lets the model's reference go before
// the rig does.
struct WaterTrackerTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // The key is taken in UTC, the same calendar the tests pass to the store, so the machine's
    // time zone cannot shift the day.
    std::string today() const { return JournalDay::key(rig.clock->now(), Calendar("UTC")); }
    // This computer's water share of today, if any.
    std::optional<JournalWaterShare> ownShare() const
    {
        for (const auto& share : rig.journal->snapshot().water) {
            // Both tests are needed: another device's share of the same day sits in the same list,
            // as the last test shows.
            if (share.dayKey == today() && share.deviceID == rig.journal->deviceID()) return share;
        }
        return std::nullopt;
    }
    // Each call draws a new id, so two bottles of one name are still different drinks. A test that
    // needs the id later must keep the returned drink.
    Drink bottle(int ml, std::string name = "Flask") const { return Drink { Uuid::random(), name, ml }; }
};

// The first log has no chosen drink and adds a glass of 250 ml. The second adds the 500 ml flask,
// giving 750 ml, and the glass count follows the volume: 750 / 250 = 3, though only two logs were
// made.
TEST_F(WaterTrackerTest, OneClickLogsAGlassOrTheChosenDrinkAndSharesTheDay)
{
    model->water().logDrink();
    EXPECT_EQ(model->water().log->glasses, 1);
    EXPECT_EQ(model->water().log->drunk.value_or(0), 250);

    const Drink flask = bottle(500);
    model->water().setDrinks({ flask });
    model->water().setDefaultDrink(flask.id);
    model->water().logDrink();
    EXPECT_EQ(model->water().log->drunk.value_or(0), 750);
    EXPECT_EQ(model->water().log->glasses, 3);

    // The stored log is the published one.
    EXPECT_EQ(WaterStore::read(rig.prefs.get())->drunk, model->water().log->drunk);
    // Stops the test if nothing was shared, because the lines below dereference the optional.
    ASSERT_TRUE(ownShare());
    EXPECT_EQ(ownShare()->glasses, 3);
    EXPECT_EQ(ownShare()->healthMilliliters, 750);
    EXPECT_EQ(ownShare()->updatedAt, rig.clock->now());
}

// The amounts add up to 187 + 1 = 188. The log of zero is still a drink to the reminders, which is
// why they count two.
TEST_F(WaterTrackerTest, AnAmountLogsThatAmountAndEveryLogAnswersTheReminders)
{
    model->water().logDrink(187);
    model->water().logDrink(0); // the store counts at least one millilitre
    EXPECT_EQ(model->water().log->drunk.value_or(0), 188);
    EXPECT_EQ(rig.reminders->drinks, 2);
}

TEST_F(WaterTrackerTest, TheGoalSharesAtASecondReadingAndTheOtherSettersShareNothing)
{
    model->water().setGlassMilliliters(300);
    model->water().setDrinks({ bottle(700) });
    model->water().setDefaultDrink(std::nullopt);
    model->water().setVolumeUnit("oz");
    // None of the four setters above may create a share; the goal set further down is the first
    // thing that does.
    EXPECT_FALSE(ownShare());
    EXPECT_EQ(model->water().log->glassMilliliters, 300);
    EXPECT_EQ(model->water().log->volumeUnit, "oz");
    EXPECT_EQ(rig.reminders->drinks, 0);

    model->water().setGoal(10);
    ASSERT_TRUE(ownShare());
    EXPECT_EQ(ownShare()->goal, 10);

    model->water().setGoalMilliliters(2000);
    EXPECT_EQ(model->water().log->goalVolume, 2000);
    // The glass size of 300 set at the start matters here: 2000 / 300 is about 6.67, so the shared
    // goal becomes 7 and replaces the 10. Cutting off the fraction would give 6.
    EXPECT_EQ(ownShare()->goal, 7); // 2000 / 300, rounded
}

TEST_F(WaterTrackerTest, RefreshRereadsTheStoreAndStartsANewDay)
{
    // Written straight to the store, past the model, whose published log stays as it was until the
    // refresh.
    WaterStore::log(400, rig.clock->now(), Calendar("UTC"), Uuid::random(), rig.prefs.get());
    model->water().refresh();
    EXPECT_EQ(model->water().log->drunk.value_or(0), 400);
    EXPECT_FALSE(ownShare()); // rereading shares nothing

    // A full day in seconds. UTC has no clock changes, so this lands on the next day's key
    // whatever time the test clock starts at.
    rig.clock->advance(24 * 3600);
    model->water().refresh();
    EXPECT_EQ(model->water().log->glasses, 0);
    EXPECT_EQ(model->water().log->day, today());
}

TEST_F(WaterTrackerTest, TodayCountsOtherDevicesGlassesAtThisGlassSizeButNeverLessThanTheLocalLog)
{
    // Logged behind the journal's back: the journal knows fewer glasses.
    WaterStore::log(600, rig.clock->now(), Calendar("UTC"), Uuid::random(), rig.prefs.get());
    model->water().refresh();
    EXPECT_EQ(model->water().todayMilliliters(), 600);

    model->water().logDrink(); // 850 ml, 3 glasses, shared
    // The remote state starts as a copy of this journal's own, so the share just logged is still
    // in it when the phone's is added.
    JournalSnapshot remote = rig.journal->snapshot();
    remote.water.push_back(
        JournalWaterShare { today(), "PHONE", 2, 8, rig.clock->now(), std::nullopt });
    rig.journal->applyRemote(remote);
    // The local part is the exact 850 ml, not its 3 shared glasses at 250 ml, which would lose
    // 100. Only the phone's 2 glasses are turned into volume, giving 1350 in total.
    EXPECT_EQ(model->water().todayMilliliters(), 850 + 2 * 250);
}

} // namespace
