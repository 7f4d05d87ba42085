#pragma once
// The water log's operations. Each one loads the stored document (starting a
// new day when the day key changed), applies one change, writes the whole
// document back and returns the new log. Settings are clamped on the way
// in, never refused.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/water/WaterLog.h"
#include "platform/Preferences.h"

namespace bexo {

struct WaterLoad {
    WaterLog log;
    bool rolledOver = false;
};

class WaterStore {
public:
    // The preferences suite shared with the companion apps.
    static constexpr const char* suiteName = "group.app.bexo";
    static constexpr const char* storageKey = "bexo.water.log";
    // An unreadable document is copied here once before it is first replaced.
    static constexpr const char* damagedKey = "bexo.water.log.damaged";
    static constexpr int maximumPendingHealth = 40;
    static constexpr int maximumNameCharacters = 24;

    // The suite used when an operation is given no preferences: the store
    // shared with the companion apps, installed at start-up.
    static void setSharedSuite(Preferences* suite);
    // The process's standard preferences, used when no shared suite is open.
    static void setStandardPreferences(Preferences* standard);

    static WaterLoad load(Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog logGlass(
        Instant now, const Calendar& calendar, const Uuid& id, Preferences* defaults = nullptr);
    static WaterLog log(
        int milliliters, Instant now, const Calendar& calendar, const Uuid& id, Preferences* defaults = nullptr);
    static WaterLog logDefault(Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setGoal(int glasses, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setGoalMilliliters(
        int milliliters, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setGlassMilliliters(
        int milliliters, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setDrinks(
        const std::vector<Drink>& drinks, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setDefaultDrink(
        const std::optional<Uuid>& id, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setVolumeUnit(
        const std::optional<std::string>& unit, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);
    static WaterLog setHealth(
        bool on, bool denied, Instant now, const Calendar& calendar, Preferences* defaults = nullptr);

    // These read without starting a new day; with nothing stored they start
    // from a fresh log of today by the system clock and zone.
    static WaterLog configure(int intervalMinutes, const std::string& accentID, bool soundOn, bool remindersOn,
        Preferences* defaults = nullptr);
    static WaterLog noteScheduled(const std::optional<Instant>& next, Preferences* defaults = nullptr);
    static bool addHealthOnly(int milliliters, Instant date, const Uuid& id, Preferences* defaults = nullptr);
    static WaterLog removePending(const std::set<Uuid>& ids, Preferences* defaults = nullptr);
    static void replace(const WaterLog& log, Preferences* defaults = nullptr);

    // The stored document decoded as it is, without a new day.
    static std::optional<WaterLog> read(Preferences* defaults = nullptr);

private:
    static Preferences* resolve(Preferences* defaults);
    static void save(const WaterLog& log, Preferences* defaults);
    static WaterLog readOrFreshToday(Preferences* defaults);
    static void appendPending(WaterLog& log, WaterSip sip);
};

} // namespace bexo
