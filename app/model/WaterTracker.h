#pragma once
// Today's water log: each operation applies one change of the water store,
// publishes the log it returns and, when the day's amount or goal changed,
// shares the day with the journal. Owned by the model.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/model/ModelField.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/water/Drink.h"
#include "core/water/WaterLog.h"

namespace bexo {

class JournalCenter;
class Preferences;
class ReminderScheduler;

class WaterTracker {
public:
    // What the log is kept with, all owned by whoever owns the tracker.
    struct Services {
        const Clock& clock;
        std::function<Calendar()> calendar;
        Preferences* defaults;
        JournalCenter& journal;
        ReminderScheduler& reminders;
    };

    // Reads today's stored log, announcing nothing. `ownerWillChange` fires
    // before the log changes, before willChange.
    WaterTracker(Signal<>& ownerWillChange, Services services);
    WaterTracker(const WaterTracker&) = delete;
    WaterTracker& operator=(const WaterTracker&) = delete;

    // Fires before the log changes.
    PartSignal willChange;

    // Today's log as stored.
    ModelField<WaterLog> log;

    // Logs a drink of the given millilitres, or of the default drink; shares
    // the day with the journal and answers a water reminder.
    void logDrink(std::optional<int> milliliters = std::nullopt);
    // The goal setters share the day with the journal; the others do not.
    void setGoal(int glasses);
    void setGoalMilliliters(int milliliters);
    void setGlassMilliliters(int milliliters);
    void setDrinks(const std::vector<Drink>& drinks);
    // None: one click logs a glass.
    void setDefaultDrink(const std::optional<Uuid>& id);
    // "ml", "oz", or none to follow the locale.
    void setVolumeUnit(const std::optional<std::string>& unit);
    // Rereads the stored log (a new day starts after midnight).
    void refresh();
    // Today's millilitres across devices: this log's amount plus the glasses
    // other devices shared, at this log's glass size.
    int todayMilliliters() const;

private:
    void share(Instant at);
    Services services_;
};

} // namespace bexo
