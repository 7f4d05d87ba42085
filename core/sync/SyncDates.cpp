/*
 * Converts dates in synced records to and from JSON and reads finite numbers. Both keyed date
 * readers go through syncDateFromJson, so the range limit is applied in one place. On failure the
 * readers leave the caller's variable as it was.
 */
#include "core/sync/SyncDates.h"

#include <cmath>

#include "core/foundation/Rounding.h"

namespace bexo {

Json syncDateJson(Instant value, InstantForm form)
{
    if (form != InstantForm::millis1970) return instantJson(value, form);
    // An instant since 2001 holds about a tenth of a microsecond; finer digits
    // are conversion noise, so the fraction is kept to whole microseconds.
    double millis = value.secondsSince1970() * 1000.0;
    if (!std::isfinite(millis)) return numberJson(millis);
    // For example, 1.23456 milliseconds scales to 1234.56, rounds to 1235 and is written as 1.235.
    return numberJson(roundHalfAwayFromZero(millis * 1000.0) / 1000.0);
}

std::optional<Instant> syncDateFromJson(const Json& value, InstantForm form)
{
    auto date = instantFromJson(value, form);
    if (!date) return std::nullopt;
    double seconds = date->secondsSince1970();
    // NaN needs the first test because it compares false with the limit. A date exactly at the
    // limit passes, on either side of 1970.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kSyncDateLimitSeconds1970) return std::nullopt;
    return date;
}

bool readSyncDate(const Json& object, std::string_view key, Instant& out, InstantForm form)
{
    const Json* v = findKey(object, key);
    if (!v || v->is_null()) return false;
    auto date = syncDateFromJson(*v, form);
    if (!date) return false;
    out = *date;
    return true;
}

bool readOptionalSyncDate(const Json& object, std::string_view key, std::optional<Instant>& out, InstantForm form)
{
    const Json* v = findKey(object, key);
    if (!v || v->is_null()) {
        // Clears the variable, so an earlier value cannot pass for one that was read.
        out.reset();
        return true;
    }
    auto date = syncDateFromJson(*v, form);
    if (!date) return false;
    out = date;
    return true;
}

void writeOptionalSyncDate(Json& object, std::string_view key, const std::optional<Instant>& value, InstantForm form)
{
    // No date means no key, which the optional reader takes as none.
    if (value) object[std::string(key)] = syncDateJson(*value, form);
}

bool readFiniteNumber(const Json& object, std::string_view key, double& out)
{
    double value = 0;
    if (!readRequired(object, key, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace bexo
