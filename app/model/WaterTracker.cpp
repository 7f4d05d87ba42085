/*
 * Applies changes to the day's water log and passes the results on. Each operation hands the
 * current time, calendar and preferences to WaterStore, which returns the log to publish in `log`;
 * a drink or a new goal is then shared with the journal. todayMilliliters goes the other way and
 * reads the journal to add the glasses of other devices.
 */
#include "app/model/WaterTracker.h"

#include <algorithm>

#include "app/services/ReminderScheduler.h"
#include "app/water/WaterRowContent.h"
#include "core/journal/JournalDay.h"
#include "core/journal/center/JournalCenter.h"
#include "core/water/WaterStore.h"

namespace bexo {

WaterTracker::WaterTracker(Signal<>& ownerWillChange, Services services)
    : willChange(ownerWillChange)
    , log(willChange, WaterLog::fresh(""))
    , services_(std::move(services))
{
    // Replaces the placeholder log given above, which is needed because services_ is declared
    // after log and cannot be used until the body runs.
    log.load(WaterStore::load(services_.clock.now(), services_.calendar(), services_.defaults).log);
}

void WaterTracker::logDrink(std::optional<int> milliliters)
{
    // Read once, so that a drink logged around midnight lands on the same day in the store and in
    // the journal.
    const Instant now = services_.clock.now();
    const Calendar cal = services_.calendar();
    // Tests whether an amount was given, not its size: a given 0 goes to the store as 0 and does
    // not become the default drink.
    log = milliliters ? WaterStore::log(*milliliters, now, cal, Uuid::random(), services_.defaults)
                      : WaterStore::logDefault(now, cal, services_.defaults);
    // Must follow the assignment, since share reads the log just published.
    share(now);
    // A water reminder on screen is answered, and its clock starts again.
    services_.reminders.drinkLogged();
}

void WaterTracker::setGoal(int glasses)
{
    log = WaterStore::setGoal(glasses, services_.clock.now(), services_.calendar(), services_.defaults);
    share(services_.clock.now());
}

void WaterTracker::setGoalMilliliters(int milliliters)
{
    log = WaterStore::setGoalMilliliters(
        milliliters, services_.clock.now(), services_.calendar(), services_.defaults);
    share(services_.clock.now());
}

void WaterTracker::setGlassMilliliters(int milliliters)
{
    log = WaterStore::setGlassMilliliters(
        milliliters, services_.clock.now(), services_.calendar(), services_.defaults);
}

void WaterTracker::setDrinks(const std::vector<Drink>& drinks)
{
    log = WaterStore::setDrinks(drinks, services_.clock.now(), services_.calendar(), services_.defaults);
}

void WaterTracker::setDefaultDrink(const std::optional<Uuid>& id)
{
    log = WaterStore::setDefaultDrink(id, services_.clock.now(), services_.calendar(), services_.defaults);
}

void WaterTracker::setVolumeUnit(const std::optional<std::string>& unit)
{
    log = WaterStore::setVolumeUnit(unit, services_.clock.now(), services_.calendar(), services_.defaults);
}

void WaterTracker::refresh()
{
    log = WaterStore::load(services_.clock.now(), services_.calendar(), services_.defaults).log;
}

void WaterTracker::share(Instant at)
{
    const WaterLog& today = log.get();
    services_.journal.setWater(today.glasses, today.goal, at, dayMilliliters(today), services_.calendar());
}

int WaterTracker::todayMilliliters() const
{
    const WaterLog& today = log.get();
    const std::string day = JournalDay::key(services_.clock.now(), services_.calendar());
    const std::int64_t journalGlasses = services_.journal.water(day).glasses;
    // The journal's count includes this log's glasses, so they are taken off first. With 7 glasses
    // in the journal, 4 here holding 1000 ml and a 250 ml glass, 3 are from elsewhere and the
    // total is 1000 + 3 * 250 = 1750. A journal that lags behind this log would give a negative
    // number, which counts as 0.
    const std::int64_t others = std::max<std::int64_t>(0, journalGlasses - today.glasses);
    return dayMilliliters(today) + static_cast<int>(others) * today.glassMilliliters;
}

} // namespace bexo
