/*
 * Converts between millilitres and ounces and writes amounts as text. Ounces, litres and glass
 * counts go through formatNumber(), which applies the locale's number format, while plain
 * millilitres are printed as bare digits. size() hands larger metric amounts to total(), and
 * label() picks the unit itself through usesOunces().
 */
#include "core/water/WaterAmount.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/ulocdata.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

// The number in the locale's format with the given fraction digits.
std::string formatNumber(
    double value, int minFraction, int maxFraction, const std::string& locale, bool grouping = true)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale::createCanonical(locale.c_str()), status));
    // Without a usable ICU formatter the figure is still shown, but as a whole number: 8.5 becomes
    // 9.
    if (U_FAILURE(status) || !format) return std::to_string(static_cast<long long>(roundHalfAwayFromZero(value)));
    format->setMinimumFractionDigits(minFraction);
    format->setMaximumFractionDigits(maxFraction);
    format->setGroupingUsed(grouping);
    // Halves away from zero, like the rest of the app's figures.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    format->format(value, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace

double WaterAmount::ounces(int milliliters)
{
    return static_cast<double>(milliliters) / millilitersPerOunce;
}

// The result is a whole millilitre, so a round trip is not exact: 8.5 oz is 251.37 ml and gives
// 251, which is 8.487 oz and shows as 8.5 again.
int WaterAmount::milliliters(double ounces)
{
    return roundedInteger<int>(ounces * millilitersPerOunce);
}

bool WaterAmount::usesOunces(const std::string& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UMeasurementSystem system = ulocdata_getMeasurementSystem(locale.c_str(), &status);
    // Only the US system counts. A failed lookup or the UK system gives false, and label() then
    // uses millilitres.
    return U_SUCCESS(status) && system == UMS_US;
}

std::string WaterAmount::size(int ml, bool inOunces, const std::string& locale)
{
    if (inOunces) return formatNumber(ounces(ml), 0, 1, locale) + " oz";
    // The switch to litres applies to metric amounts only: 999 gives "999 ml", 1000 gives "1 L".
    if (ml > 999) return total(ml, false, locale);
    return std::to_string(ml) + " ml";
}

std::string WaterAmount::total(int ml, bool inOunces, const std::string& locale)
{
    if (inOunces) return formatNumber(ounces(ml), 0, 1, locale) + " oz";
    return formatNumber(static_cast<double>(ml) / 1000.0, 0, 2, locale) + " L";
}

std::string WaterAmount::label(int ml, const std::string& locale)
{
    // Unlike size(), this stays in millilitres above 999, so 1500 reads "1500 ml".
    if (!usesOunces(locale)) return std::to_string(ml) + " ml";
    // The locale's decimal separator, no grouping.
    return formatNumber(ounces(ml), 0, 1, locale, false) + " oz";
}

std::string WaterAmount::glasses(double count, const std::string& locale)
{
    // NaN, infinities and negative counts are shown as 0.
    return formatNumber(std::isfinite(count) ? std::max(count, 0.0) : 0.0, 0, 1, locale, false);
}

Instant WaterDay::nextMidnight(Instant after, const Calendar& calendar)
{
    // A moment exactly at midnight gives the midnight one day later, not itself, because the day
    // is added to the start of its own day.
    return calendar.addingDays(calendar.startOfDay(after), 1);
}

} // namespace bexo
