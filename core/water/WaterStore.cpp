/*
 * Keeps the water log as one JSON document in a preferences store and changes it by reading,
 * modifying and saving the whole of it. Operations that are given a calendar go through load,
 * which resets the day's counts when the day key differs; the others take the stored document as
 * it stands. Total, glass count and glass size depend on each other, so the operations that change
 * one of them also bring the others into line.
 */
#include "core/water/WaterStore.h"

#include <algorithm>

#include "core/foundation/Clock.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

// Both pointers are borrowed: nothing here deletes them, so the preferences must outlive their use
// by the store.
Preferences* sharedSuite = nullptr;
Preferences* standardPreferences = nullptr;

constexpr int kMinimumGoal = 1, kMaximumGoal = 16;
constexpr int kMinimumGoalVolume = 250, kMaximumGoalVolume = 8000;
constexpr int kMinimumGlass = 50, kMaximumGlass = 1000;
constexpr int kMinimumInterval = 1, kMaximumInterval = 240;

int glassDivisor(int glassMilliliters)
{
    // Keeps a stored glass size of 0 or less from becoming a divisor.
    return std::max(1, glassMilliliters);
}

int currentTotal(const WaterLog& log)
{
    return log.milliliters();
}

int addSaturating(int a, int b)
{
    // Two ints cannot overflow a long long, so the sum is exact before it is narrowed.
    return saturatingCast<int>(static_cast<long long>(a) + static_cast<long long>(b));
}

} // namespace

void WaterStore::setSharedSuite(Preferences* suite)
{
    sharedSuite = suite;
}

void WaterStore::setStandardPreferences(Preferences* standard)
{
    standardPreferences = standard;
}

Preferences* WaterStore::resolve(Preferences* defaults)
{
    // An explicit argument wins over the shared suite, and that over the standard preferences. The
    // result is null when none is set; read then finds nothing and save does nothing.
    if (defaults) return defaults;
    return sharedSuite ? sharedSuite : standardPreferences;
}

std::optional<WaterLog> WaterStore::read(Preferences* defaults)
{
    // A missing store, a missing value, broken JSON and a document that fromJson refuses all come
    // back as nullopt, so callers cannot tell them apart.
    Preferences* prefs = resolve(defaults);
    if (!prefs) return std::nullopt;
    auto bytes = prefs->data(storageKey);
    if (!bytes) return std::nullopt;
    auto json = parseJson(textOf(*bytes));
    if (!json) return std::nullopt;
    return WaterLog::fromJson(*json);
}

void WaterStore::save(const WaterLog& log, Preferences* defaults)
{
    Preferences* prefs = resolve(defaults);
    if (!prefs) return;
    // An unreadable document is about to be replaced: keep its bytes once, so
    // a damaged log can still be looked at. A later failure never replaces it.
    if (auto stored = prefs->data(storageKey); stored && !prefs->hasStoredValue(damagedKey)) {
        auto json = parseJson(textOf(*stored));
        if (!json || !WaterLog::fromJson(*json)) prefs->setData(damagedKey, *stored);
    }
    prefs->setData(storageKey, bytesOf(dumpJson(log.toJson())));
}

WaterLoad WaterStore::load(Instant now, const Calendar& calendar, Preferences* defaults)
{
    const std::string today = calendar.dayKey(now);
    WaterLog log = read(defaults).value_or(WaterLog::fresh(today));
    // The keys are compared for equality only, so a clock set back to an earlier day starts a new
    // day too.
    if (log.day == today) return { log, false };
    log.glasses = 0;
    // The total becomes 0 rather than absent. Settings, the last drink and the pending health sips
    // carry over into the new day.
    log.drunk = 0;
    log.day = today;
    save(log, defaults);
    return { log, true };
}

void WaterStore::appendPending(WaterLog& log, WaterSip sip)
{
    log.pendingHealth.push_back(std::move(sip));
    // The newest 40 stay: with 41 sips, end - 40 points at the second one and only the oldest is
    // erased.
    if (log.pendingHealth.size() > static_cast<std::size_t>(maximumPendingHealth))
        log.pendingHealth.erase(log.pendingHealth.begin(), log.pendingHealth.end() - maximumPendingHealth);
}

WaterLog WaterStore::log(
    int milliliters, Instant now, const Calendar& calendar, const Uuid& id, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    // An amount of 0 or less is logged as 1 ml.
    const int amount = std::max(1, milliliters);
    const int drunk = addSaturating(currentTotal(water), amount);
    water.drunk = drunk;
    // The count is derived from the total, so part glasses add up: 600 ml plus 200 ml with a 250
    // ml glass gives 800 ml and 3 glasses, and the remaining 50 ml count towards the next.
    water.glasses = drunk / glassDivisor(water.glassMilliliters);
    water.lastDrink = now;
    // Stays set in the stored log until noteScheduled clears it.
    water.needsArm = true;
    // The sip carries the caller's id, by which removePending later finds it.
    if (water.healthOn && !water.healthDenied) appendPending(water, WaterSip { id, now, amount });
    save(water, defaults);
    return water;
}

WaterLog WaterStore::logGlass(Instant now, const Calendar& calendar, const Uuid& id, Preferences* defaults)
{
    // This load may already start the new day and save it; the one inside log then finds the day
    // current.
    const int glass = load(now, calendar, defaults).log.glassMilliliters;
    return log(glass, now, calendar, id, defaults);
}

WaterLog WaterStore::logDefault(Instant now, const Calendar& calendar, Preferences* defaults)
{
    const int amount = load(now, calendar, defaults).log.defaultMilliliters();
    return log(amount, now, calendar, Uuid::random(), defaults);
}

WaterLog WaterStore::setGoal(int glasses, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    water.goal = clampValue(glasses, kMinimumGoal, kMaximumGoal);
    // A goal set in glasses replaces one set in millilitres, so the old volume must not linger.
    water.goalVolume.reset();
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setGoalMilliliters(
    int milliliters, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    const int volume = clampValue(milliliters, kMinimumGoalVolume, kMaximumGoalVolume);
    water.goalVolume = volume;
    const double glasses = static_cast<double>(volume) / glassDivisor(water.glassMilliliters);
    // The goal in glasses is an approximation beside the exact volume: 2000 ml with a 300 ml glass
    // is 6.67, stored as 7. With a 50 ml glass 8000 ml would be 160 glasses, cut to 16, while
    // goalVolume keeps 8000.
    water.goal = clampValue(roundedInteger<int>(glasses), kMinimumGoal, kMaximumGoal);
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setGlassMilliliters(
    int milliliters, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    const int size = clampValue(milliliters, kMinimumGlass, kMaximumGlass);
    // With own drinks, 750 ml and a new size of 300 give 2 glasses. Without them, 3 glasses at 300
    // become 900 ml. The clamped size is at least 50, so the division is sound.
    if (!water.ownDrinks().empty()) {
        // The total stays; the glass count follows it.
        water.glasses = water.milliliters() / size;
    } else {
        // The glass count stays; the total follows it.
        water.drunk = saturatingCast<int>(static_cast<long long>(water.glasses) * size);
    }
    // Set last, so that milliliters() above still works with the former size.
    water.glassMilliliters = size;
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setDrinks(
    const std::vector<Drink>& drinks, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    // Fixes the total before the drinks change, for a log that has only counted glasses so far.
    if (!water.drunk) water.drunk = water.milliliters();
    std::vector<Drink> kept;
    for (const auto& drink : drinks) {
        // Drinks past the maximum are left out without an error; the first ones in the list win.
        if (kept.size() == static_cast<std::size_t>(Drink::maximum)) break;
        Drink clean = drink;
        clean.milliliters = clampValue(drink.milliliters, Drink::minimumMilliliters, Drink::maximumMilliliters);
        // Trimming comes before the cut, so leading blanks do not use up any of the 24 characters.
        clean.name = text::prefixCharacters(text::trimmed(drink.name), maximumNameCharacters);
        kept.push_back(std::move(clean));
    }
    water.drinks = kept;
    // The default must name a drink in the list, so it goes when its drink was removed or cut off.
    if (water.defaultDrink
        && std::none_of(kept.begin(), kept.end(), [&](const Drink& d) { return d.id == *water.defaultDrink; }))
        water.defaultDrink.reset();
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setDefaultDrink(
    const std::optional<Uuid>& id, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    const auto drinks = water.ownDrinks();
    const bool matches
        = id && std::any_of(drinks.begin(), drinks.end(), [&](const Drink& d) { return d.id == *id; });
    // An unknown id clears the default just as nullopt does; the former choice is not kept.
    water.defaultDrink = matches ? id : std::nullopt;
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setVolumeUnit(
    const std::optional<std::string>& unit, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    // Any other text, also "ML" in capitals, is stored as absent.
    water.volumeUnit = (unit && (*unit == "ml" || *unit == "oz")) ? unit : std::nullopt;
    save(water, defaults);
    return water;
}

WaterLog WaterStore::setHealth(
    bool on, bool denied, Instant now, const Calendar& calendar, Preferences* defaults)
{
    WaterLog water = load(now, calendar, defaults).log;
    water.healthOn = on;
    water.healthDenied = denied;
    save(water, defaults);
    return water;
}

WaterLog WaterStore::readOrFreshToday(Preferences* defaults)
{
    if (auto stored = read(defaults)) return *stored;
    return WaterLog::fresh(Calendar::current().dayKey(SystemClock().now()));
}

WaterLog WaterStore::configure(
    int intervalMinutes, const std::string& accentID, bool soundOn, bool remindersOn, Preferences* defaults)
{
    WaterLog water = readOrFreshToday(defaults);
    water.intervalMinutes = clampValue(intervalMinutes, kMinimumInterval, kMaximumInterval);
    water.accentID = accentID;
    water.soundOn = soundOn;
    water.remindersOn = remindersOn;
    save(water, defaults);
    return water;
}

WaterLog WaterStore::noteScheduled(const std::optional<Instant>& next, Preferences* defaults)
{
    WaterLog water = readOrFreshToday(defaults);
    water.nextReminder = next;
    // The reminder has been dealt with, so the request raised by log is withdrawn, also when next
    // is empty.
    water.needsArm = false;
    save(water, defaults);
    return water;
}

bool WaterStore::addHealthOnly(int milliliters, Instant date, const Uuid& id, Preferences* defaults)
{
    if (milliliters < 1) return false;
    auto stored = read(defaults);
    // Queues a sip for health without touching the day's total or glass count. False means that
    // nothing was queued: too small an amount, no readable log, or health off or denied.
    if (!stored || !stored->healthOn || stored->healthDenied) return false;
    appendPending(*stored, WaterSip { id, date, milliliters });
    save(*stored, defaults);
    return true;
}

WaterLog WaterStore::removePending(const std::set<Uuid>& ids, Preferences* defaults)
{
    WaterLog water = readOrFreshToday(defaults);
    // Works on a fresh read, so sips queued since the caller took its ids stay; ids not in the
    // queue are ignored.
    std::erase_if(water.pendingHealth, [&](const WaterSip& sip) { return ids.count(sip.id) != 0; });
    save(water, defaults);
    return water;
}

void WaterStore::replace(const WaterLog& log, Preferences* defaults)
{
    // Writes the log as given, with no clamping and no day check.
    save(log, defaults);
}

} // namespace bexo
