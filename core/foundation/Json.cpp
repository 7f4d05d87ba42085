/*
 * Converts between C++ values and JSON values, and between JSON text and JSON trees. The
 * single-value readers check the stored type first and assign the output only on success, so a
 * failed read leaves the caller's variable as it was. The keyed date readers find the member, then
 * hand it to instantFromJson, which builds on the double reader. Writing goes the other way:
 * instantJson turns a date into a double and numberJson picks the integer or floating form.
 */
#include "core/foundation/Json.h"

#include <cmath>
#include <limits>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

// Largest magnitude that a double holds with every whole number exact.
constexpr double kExactIntegerLimit = 9007199254740992.0; // 2^53

} // namespace

Json numberJson(double value)
{
    // The limit also keeps the cast within the 64-bit range: 1500.0 becomes 1500, while 0.5, NaN
    // and 1e300 stay floating point.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) <= kExactIntegerLimit)
        return static_cast<std::int64_t>(value);
    return value;
}

Json instantJson(Instant value, InstantForm form)
{
    switch (form) {
    case InstantForm::since2001:
        return numberJson(value.secondsSinceReferenceDate());
    case InstantForm::millis1970: {
        // An instant since 2001 holds about a tenth of a microsecond; finer
        // digits are conversion noise. Records that want whole milliseconds
        // round the instant itself (Instant::roundedToMilliseconds).
        const double millis = value.secondsSince1970() * 1000.0;
        // Scaling by 1000 makes microseconds the whole unit: 1234.5678 ms becomes 1234567.8,
        // rounds to 1234568 and comes back as 1234.568.
        return numberJson(std::isfinite(millis) ? roundHalfAwayFromZero(millis * 1000.0) / 1000.0 : millis);
    }
    case InstantForm::seconds1970:
        return numberJson(value.secondsSince1970());
    }
    return nullptr;
}

std::optional<Instant> instantFromJson(const Json& value, InstantForm form)
{
    double number = 0;
    if (!readValue(value, number) || !std::isfinite(number)) return std::nullopt;
    std::optional<Instant> instant;
    switch (form) {
    case InstantForm::since2001:
        instant = Instant::sinceReferenceDate(number);
        break;
    case InstantForm::millis1970:
        instant = Instant::fromMillisecondsSince1970(number);
        break;
    case InstantForm::seconds1970:
        instant = Instant::fromSecondsSince1970(number);
        break;
    }
    // An instant exactly at the limit passes; the test is on seconds since 1970 whichever form was
    // read.
    if (!instant || std::fabs(instant->secondsSince1970()) > kInstantLimitSeconds1970) return std::nullopt;
    return instant;
}

std::optional<Json> parseJson(std::string_view text)
{
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // Text holding just null is valid and yields a JSON null, so an empty optional means a parse
    // failure.
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string dumpJson(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool allNumbersFinite(const Json& value)
{
    // An explicit stack replaces recursion, so deeply nested input does not use up the call stack.
    std::vector<const Json*> open { &value };
    while (!open.empty()) {
        const Json* item = open.back();
        open.pop_back();
        if (item->is_number_float() && !std::isfinite(item->get<double>())) return false;
        if (item->is_structured())
            for (const auto& element : *item) open.push_back(&element);
    }
    return true;
}

bool readValue(const Json& v, bool& out)
{
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool readValue(const Json& v, double& out)
{
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

bool readValue(const Json& v, std::int64_t& out)
{
    if (v.is_number_integer()) {
        // Unsigned values count as integers here too; 9223372036854775808 would not fit the signed
        // type, so it is refused before the conversion.
        if (v.is_number_unsigned()
            && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        out = v.get<std::int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        // 3.0 reads as 3; 3.5 and out-of-range values are not whole numbers.
        double d = v.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > kExactIntegerLimit) return false;
        out = static_cast<std::int64_t>(d);
        return true;
    }
    return false;
}

bool readValue(const Json& v, int& out)
{
    // Going through the 64-bit reader means 3.0 is accepted as 3, and a number too wide for int is
    // seen whole and refused, not wrapped.
    std::int64_t wide = 0;
    if (!readValue(v, wide)) return false;
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(wide);
    return true;
}

bool readValue(const Json& v, std::string& out)
{
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool readValue(const Json& v, Uuid& out)
{
    if (!v.is_string()) return false;
    auto parsed = Uuid::fromText(v.get_ref<const std::string&>());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

bool readValue(const Json& v, Json& out)
{
    out = v;
    return true;
}

bool readRequired(const Json& object, std::string_view key, Instant& out, InstantForm form)
{
    const Json* v = findKey(object, key);
    if (!v) return false;
    // A null member needs no test of its own: it is not a number, so instantFromJson refuses it.
    auto parsed = instantFromJson(*v, form);
    if (!parsed) return false;
    out = *parsed;
    return true;
}

bool readOptional(const Json& object, std::string_view key, std::optional<Instant>& out, InstantForm form)
{
    const Json* v = findKey(object, key);
    if (!v || v->is_null()) {
        out.reset();
        return true;
    }
    auto parsed = instantFromJson(*v, form);
    if (!parsed) return false;
    out = parsed;
    return true;
}

void writeOptional(Json& object, std::string_view key, const std::optional<Instant>& value, InstantForm form)
{
    // An absent value leaves the object untouched, so a key already there keeps its old value.
    if (value) object[std::string(key)] = instantJson(*value, form);
}

} // namespace bexo
