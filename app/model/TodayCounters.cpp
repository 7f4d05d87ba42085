/*
 * Keeps one day's record in step with the clock: it is loaded at construction, replaced by refresh
 * when its day has passed, and written through Preferences. The static methods decide and store
 * without touching the live record, which the constructor and refresh then change.
 */
#include "app/model/TodayCounters.h"

#include <utility>

namespace bexo {

TodayCounters::TodayCounters(Signal<>& ownerWillChange, Services services)
    : willChange(ownerWillChange)
    , record(willChange)
    , services_(std::move(services))
{
    // Done in the body because services_ is declared after record and is not ready while record is
    // being built.
    record.load(stored(services_.defaults, services_.clock.now(), services_.calendar()));
}

void TodayCounters::refresh()
{
    auto fresh = rolledOver(record.get(), services_.clock.now(), services_.calendar());
    if (!fresh) return;
    // Replaced before save(), which writes whatever the live record holds. On an unchanged day the
    // return above skips both the change and the write.
    record = std::move(*fresh);
    save();
}

void TodayCounters::save()
{
    save(services_.defaults, record.get());
}

TodayRecord TodayCounters::stored(Preferences& defaults, Instant now, const Calendar& calendar)
{
    std::optional<TodayRecord> read;
    if (auto data = defaults.data(TodayRecord::kKey)) read = TodayRecord::decoded(*data);
    if (!read) return TodayRecord::fresh(now, calendar);
    if (read->isFor(now, calendar)) return *read;
    TodayRecord fresh = TodayRecord::fresh(now, calendar);
    save(defaults, fresh);
    return fresh;
}

std::optional<TodayRecord> TodayCounters::rolledOver(const TodayRecord& current, Instant now, const Calendar& calendar)
{
    if (current.isFor(now, calendar)) return std::nullopt;
    return TodayRecord::fresh(now, calendar);
}

void TodayCounters::save(Preferences& defaults, const TodayRecord& record)
{
    // A record that does not encode leaves the stored one in place.
    if (auto data = record.encoded()) defaults.setData(TodayRecord::kKey, *data);
}

} // namespace bexo
