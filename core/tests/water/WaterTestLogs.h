#pragma once
// Logs, drinks and a store holding a given log, shared by the water tests.

#include <cstdint>
#include <string>
#include <utility>

#include "core/foundation/Calendar.h"
#include "core/water/Drink.h"
#include "core/water/WaterLog.h"
#include "core/water/WaterStore.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo::watertest {

inline Uuid num(std::uint8_t n)
{
    Uuid::Bytes b {};
    b[6] = 0x40;
    b[15] = n;
    return Uuid(b);
}

inline const Calendar utc("UTC");
inline const Calendar berlin("Europe/Berlin");
inline const Instant today = utc.date(2025, 3, 5, 12);

inline WaterLog todayLog()
{
    return WaterLog::fresh("2025-03-05");
}

inline Drink drink(std::uint8_t id, int ml, std::string name = "Mug")
{
    return Drink { num(id), std::move(name), ml };
}

// A store holding `log`.
struct Stored {
    InMemoryPreferences prefs;
    explicit Stored(const WaterLog& log) { WaterStore::replace(log, &prefs); }
    WaterLog read() { return *WaterStore::read(&prefs); }
};

} // namespace bexo::watertest
