#pragma once
// Millilitres and US fluid ounces, and the texts of water amounts in a
// locale's number format. Locales are ICU identifiers ("en_US", "es_ES").

#include <string>

#include "core/foundation/Calendar.h"

namespace bexo {

struct WaterAmount {
    static constexpr double millilitersPerOunce = 29.5735;

    static double ounces(int milliliters);
    // Rounded to the nearest millilitre, halves away from zero.
    static int milliliters(double ounces);
    // The locale's measurement system is the US one.
    static bool usesOunces(const std::string& locale);

    // Ounces follow one rule everywhere: at most one fraction digit, none
    // when whole ("8.5 oz", "10 oz"), so a glass reads the same in the
    // settings, the menu, the row and the log.
    // One drink: "8.5 oz", "250 ml"; from 1000 ml on as a total ("1 L").
    static std::string size(int milliliters, bool ounces, const std::string& locale);
    // A total: "67.6 oz", "1.5 L", "1.23 L".
    static std::string total(int milliliters, bool ounces, const std::string& locale);
    // In the locale's customary unit: "250 ml" or "8.5 oz", without grouping.
    static std::string label(int milliliters, const std::string& locale);
    // A count of glasses by the ounces' rule: "1.5", "8", "1,5" in Spanish.
    static std::string glasses(double count, const std::string& locale);
};

struct WaterDay {
    // Start of the calendar day after `date`.
    static Instant nextMidnight(Instant after, const Calendar& calendar);
};

} // namespace bexo
