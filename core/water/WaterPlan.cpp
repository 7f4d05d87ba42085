/*
 * Works out reminder fires by date arithmetic alone, without a clock or stored state. Bursts are
 * the building block: intervalSeries and snoozed string them together and both end in dedupe, so
 * what they return is sorted by date.
 */
#include "core/water/WaterPlan.h"

#include <algorithm>
#include <cmath>

namespace bexo {

namespace {

constexpr double followUpSpacing = 600.0;
constexpr double mergeWindow = 60.0;

} // namespace

std::vector<WaterFire> WaterPlan::burst(const std::string& id, Instant primary)
{
    std::vector<WaterFire> fires { { id, primary, false } };
    for (int n = 1; n <= maxFollowUps; ++n)
        fires.push_back({ id + "." + std::to_string(n), primary + n * followUpSpacing, true });
    return fires;
}

std::vector<WaterFire> WaterPlan::dedupe(std::vector<WaterFire> fires)
{
    // The sort must be stable because the earlier inserted fire wins a tie below.
    std::stable_sort(
        fires.begin(), fires.end(), [](const WaterFire& a, const WaterFire& b) { return a.date < b.date; });
    std::vector<WaterFire> kept;
    // Sorted fires at 0, 50 and 100 s leave 0 and 100: the one at 50 is dropped and so is not
    // compared with 100.
    for (auto& fire : fires) {
        // Only a kept fire is the reference for the next one.
        if (!kept.empty() && std::fabs(fire.date - kept.back().date) < mergeWindow) continue;
        kept.push_back(std::move(fire));
    }
    return kept;
}

std::vector<WaterFire> WaterPlan::intervalSeries(Instant start, int intervalMinutes, int cycles)
{
    const double step = std::max(intervalMinutes, 1) * 60.0;
    std::vector<WaterFire> fires;
    const std::string stem = std::string(idPrefix) + ".";
    for (int n = 0; n < cycles; ++n) {
        auto one = burst(stem + std::to_string(n), start + (n + 1) * step);
        fires.insert(fires.end(), one.begin(), one.end());
    }
    return dedupe(std::move(fires));
}

std::vector<WaterFire> WaterPlan::snoozed(Instant now, int intervalMinutes, int cycles)
{
    auto fires = burst(std::string(idPrefix) + ".snooze", now + snoozeSeconds);
    // The snoozed burst goes in first: at a 10-minute interval both primaries fall 600 s after
    // now, and the snoozed one stays.
    const auto series = intervalSeries(now, intervalMinutes, cycles);
    fires.insert(fires.end(), series.begin(), series.end());
    return dedupe(std::move(fires));
}

bool WaterPlan::isWaterIdentifier(std::string_view identifier)
{
    if (identifier == idPrefix) return true;
    // The dot keeps out a longer word that merely begins with the stem; the size test makes the
    // index valid.
    return identifier.size() > idPrefix.size() && identifier.substr(0, idPrefix.size()) == idPrefix
        && identifier[idPrefix.size()] == '.';
}

} // namespace bexo
