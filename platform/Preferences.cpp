/*
 * Reads settings as typed values over the storage that a subclass provides. Each typed read goes
 * through value(), which prefers the stored value to the registered default, and then converts or
 * rejects what it finds. Numbers and booleans convert into each other and give the caller's
 * fallback when they can't; text, data, lists and dictionaries must already have the right type.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <cmath>

#include "core/foundation/Rounding.h"

namespace bexo {

void Preferences::registerDefaults(const std::map<std::string, PreferenceValue>& defaults)
{
    // Merges into earlier defaults: keys not named here keep theirs, and changed is not emitted.
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

std::optional<PreferenceValue> Preferences::registeredDefault(std::string_view key) const
{
    auto it = defaults_.find(key);
    if (it == defaults_.end()) return std::nullopt;
    return it->second;
}

std::optional<PreferenceValue> Preferences::value(std::string_view key) const
{
    if (auto stored = storedValue(key)) return stored;
    return registeredDefault(key);
}

namespace {

std::optional<double> numberOf(const PreferenceValue& v)
{
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        double parsed = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        // The whole text must be a number: "12" gives 12, while "12px" stops early and an empty
        // text fails to parse, so both give none.
        if (error == std::errc() && end == s.data() + s.size()) return parsed;
    }
    return std::nullopt;
}

} // namespace

bool Preferences::boolean(std::string_view key, bool fallback) const
{
    auto v = value(key);
    if (!v) return fallback;
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        // Words are tried before numbers. "YES" is true here, "0" falls through to numberOf() and
        // is false, and "maybe" matches neither and gives the fallback.
        if (s == "true" || s == "YES" || s == "yes") return true;
        if (s == "false" || s == "NO" || s == "no") return false;
    }
    auto n = numberOf(*v);
    return n ? *n != 0 : fallback;
}

std::int64_t Preferences::integer(std::string_view key, std::int64_t fallback) const
{
    auto v = value(key);
    if (!v) return fallback;
    // Signed integers skip the double, which is exact only up to 2^53: 9007199254740993 would come
    // back as 9007199254740992.
    if (v->is_number_integer() && !v->is_number_unsigned()) return v->get<std::int64_t>();
    auto n = numberOf(*v);
    // Whole numbers only: a stored 2.9 reads as 2, as a settings store truncates.
    return n ? saturatingCast<std::int64_t>(std::trunc(*n)) : fallback;
}

double Preferences::number(std::string_view key, double fallback) const
{
    auto v = value(key);
    if (!v) return fallback;
    auto n = numberOf(*v);
    return n ? *n : fallback;
}

std::optional<std::string> Preferences::text(std::string_view key) const
{
    auto v = value(key);
    // No conversion here: a stored number 5 gives no value, not "5".
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<Bytes> Preferences::data(std::string_view key) const
{
    auto v = value(key);
    if (!v || !v->is_binary()) return std::nullopt;
    const auto& binary = v->get_binary();
    return Bytes(binary.begin(), binary.end());
}

std::optional<PreferenceValue> Preferences::list(std::string_view key) const
{
    auto v = value(key);
    if (!v || !v->is_array()) return std::nullopt;
    return v;
}

std::optional<PreferenceValue> Preferences::dictionary(std::string_view key) const
{
    auto v = value(key);
    if (!v || !v->is_object()) return std::nullopt;
    return v;
}

void Preferences::setData(std::string_view key, const Bytes& bytes)
{
    set(key, PreferenceValue::binary(bytes));
}

Bytes bytesOf(std::string_view text)
{
    // Bytes are copied one for one, with no encoding check, so zero bytes survive the trip both
    // ways.
    return Bytes(text.begin(), text.end());
}
std::string textOf(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace bexo
