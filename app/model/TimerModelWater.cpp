// The model's water actions: each applies one change of the water store to
// today's log, publishes the log it returns and, when the day's amount or
// goal changed, shares the day with the journal.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/water/WaterRowContent.h"
#include "core/journal/JournalDay.h"
#include "core/journal/center/JournalCenter.h"
#include "core/water/BexoWaterStore.h"

namespace bexo {

void TimerModel::logWater(std::optional<int> milliliters)
{
    const Instant now = clock_->now();
    const Calendar cal = calendar();
    waterLog = milliliters ? BexoWaterStore::log(*milliliters, now, cal, Uuid::random(), defaults_.get())
                           : BexoWaterStore::logDefault(now, cal, defaults_.get());
    shareWater(now);
    // A water reminder on screen is answered, and its clock starts again.
    reminders_->drinkLogged();
}

void TimerModel::setWaterGoal(int glasses)
{
    waterLog = BexoWaterStore::setGoal(glasses, clock_->now(), calendar(), defaults_.get());
    shareWater(clock_->now());
}

void TimerModel::setWaterGoalMilliliters(int milliliters)
{
    waterLog = BexoWaterStore::setGoalMilliliters(milliliters, clock_->now(), calendar(), defaults_.get());
    shareWater(clock_->now());
}

void TimerModel::setGlassMilliliters(int milliliters)
{
    waterLog = BexoWaterStore::setGlassMilliliters(milliliters, clock_->now(), calendar(), defaults_.get());
}

void TimerModel::setDrinks(const std::vector<BexoDrink>& drinks)
{
    waterLog = BexoWaterStore::setDrinks(drinks, clock_->now(), calendar(), defaults_.get());
}

void TimerModel::setDefaultDrink(const std::optional<Uuid>& id)
{
    waterLog = BexoWaterStore::setDefaultDrink(id, clock_->now(), calendar(), defaults_.get());
}

void TimerModel::setVolumeUnit(const std::optional<std::string>& unit)
{
    waterLog = BexoWaterStore::setVolumeUnit(unit, clock_->now(), calendar(), defaults_.get());
}

void TimerModel::refreshWater()
{
    waterLog = BexoWaterStore::load(clock_->now(), calendar(), defaults_.get()).log;
}

void TimerModel::shareWater(Instant at)
{
    const BexoWaterLog& log = waterLog.get();
    journal_->setWater(log.glasses, log.goal, at, dayMilliliters(log), calendar());
}

int TimerModel::waterTodayMilliliters() const
{
    const BexoWaterLog& log = waterLog.get();
    const std::string day = JournalDay::key(clock_->now(), calendar());
    const std::int64_t journalGlasses = journal_->water(day).glasses;
    const std::int64_t others = std::max<std::int64_t>(0, journalGlasses - log.glasses);
    return dayMilliliters(log) + static_cast<int>(others) * log.glassMilliliters;
}

} // namespace bexo
