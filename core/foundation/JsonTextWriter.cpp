#include "core/foundation/JsonTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace bexo {

namespace {

// Bytes that stand for themselves inside a JSON string: printable ASCII
// other than the quote and the backslash. Anything else (escapes, UTF-8 to
// check or replace) is left to the library's own writer.
bool plainText(std::string_view value)
{
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') return false;
    }
    return true;
}

} // namespace

void JsonTextWriter::separate()
{
    if (afterValue_) out_ += ',';
    afterValue_ = true;
}

void JsonTextWriter::open(char bracket)
{
    separate();
    out_ += bracket;
    afterValue_ = false;
}

void JsonTextWriter::close(char bracket)
{
    out_ += bracket;
    afterValue_ = true;
}

void JsonTextWriter::key(std::string_view name)
{
    text(name);
    out_ += ':';
    afterValue_ = false;
}

void JsonTextWriter::text(std::string_view value)
{
    separate();
    if (plainText(value)) {
        out_ += '"';
        out_ += value;
        out_ += '"';
        return;
    }
    out_ += dumpJson(Json(std::string(value)));
}

void JsonTextWriter::boolean(bool value)
{
    separate();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::integer(std::int64_t value)
{
    separate();
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void JsonTextWriter::number(double value)
{
    const Json number = numberJson(value);
    if (number.is_number_integer()) {
        integer(number.get<std::int64_t>());
        return;
    }
    separate();
    if (!std::isfinite(value)) {
        allFinite_ = false;
        out_ += "null";
        return;
    }
    // The library's shortest form that reads back to the same double.
    std::array<char, 64> digits {};
    const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void JsonTextWriter::instant(Instant value, InstantForm form)
{
    // The common form without a value built for it; the others as instantJson.
    if (form == InstantForm::since2001) {
        number(value.secondsSinceReferenceDate());
        return;
    }
    json(instantJson(value, form));
}

void JsonTextWriter::json(const Json& value)
{
    separate();
    if (!allNumbersFinite(value)) allFinite_ = false;
    out_ += dumpJson(value);
}

} // namespace bexo
