#pragma once
// Logs, drinks and a store holding a given log, shared by the water tests.

#include <cstdint>
#include <string>
#include <utility>

#include "core/foundation/Calendar.h"
#include "core/water/BexoDrink.h"
#include "core/water/BexoWaterLog.h"
#include "core/water/BexoWaterStore.h"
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

inline BexoWaterLog todayLog()
{
    return BexoWaterLog::fresh("2025-03-05");
}

inline BexoDrink drink(std::uint8_t id, int ml, std::string name = "Mug")
{
    return BexoDrink { num(id), std::move(name), ml };
}

// A store holding `log`.
struct Stored {
    InMemoryPreferences prefs;
    explicit Stored(const BexoWaterLog& log) { BexoWaterStore::replace(log, &prefs); }
    BexoWaterLog read() { return *BexoWaterStore::read(&prefs); }
};

} // namespace bexo::watertest
