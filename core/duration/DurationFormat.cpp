/*
 * Writes a length in seconds as text and reads typed text back into seconds. The writers first
 * round to a whole second that is not negative and choose the layout from that number, so they
 * agree at the borders between layouts. The reader tries three rules in turn: hours with minutes,
 * a number with a unit, then a compact form. The first rule to find a length within range wins;
 * otherwise the next one gets the same text. The word tables and small text helpers serve these
 * rules and keep no state.
 */
#include "core/duration/DurationFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

constexpr double kShortestRead = 1;
// A number of the reader is below this.
constexpr std::int64_t kNumberLimit = 100000;
// Longer compact texts are never a compact form.
constexpr std::size_t kCompactLimit = 12;

std::int64_t wholeSeconds(double seconds)
{
    // The clamp comes after rounding, so -0.4 and -5 both give 0 and later divisions never see a
    // negative number.
    return std::max<std::int64_t>(roundedInteger<std::int64_t>(seconds), 0);
}

// Shown several times a second: written digit by digit, not through printf.
std::string clockOfWhole(std::int64_t n)
{
    const std::int64_t hours = n / 3600, minutes = (n % 3600) / 60, seconds = n % 60;
    // The leading field has no padding and is minutes below an hour, hours from then on: 65 gives
    // "1:05", 3725 gives "1:02:05".
    std::string text = std::to_string(n < 3600 ? minutes : hours);
    const auto twoDigits = [&text](std::int64_t value) {
        text += ':';
        // Holds for 0 to 99 only; minutes and seconds are remainders below 60.
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    if (n >= 3600) twoDigits(minutes);
    twoDigits(seconds);
    return text;
}

bool inRange(double seconds)
{
    // Both ends belong to the range. NaN fails the comparisons and so counts as outside.
    return seconds >= kShortestRead && seconds <= DurationFormat::customMaximum;
}

// Only the digits 0 to 9, at most 99999; signs, points and other scripts'
// digits make no number.
std::optional<std::int64_t> wholeNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The cap below keeps value at 100000 or less before this step, so it reaches at most
        // 1000009 and cannot overflow however long the text is.
        value = value * 10 + (c - '0');
        if (value >= kNumberLimit) {
            // Keep scanning so that a later non-digit still makes no number;
            // the value is refused either way.
            value = kNumberLimit;
        }
    }
    if (value >= kNumberLimit) return std::nullopt;
    return value;
}

// Digits only, of any count (the compact limit bounds them).
std::optional<std::int64_t> digitsValue(std::string_view text)
{
    // Unlike wholeNumber, empty text gives 0 here and a huge number gives the limit instead of no
    // value. The caller's check against 59 then refuses it.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), kNumberLimit);
    }
    return value;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAsciiSpace(char c)
{
    // The range from tab to carriage return also holds line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Removes every white-space character.
std::string compact(std::string_view text)
{
    // Plain ASCII, the usual input, is filtered bytewise; other text must be decoded first, since
    // a white-space character there may span several bytes.
    if (isAscii(text)) {
        std::string out;
        out.reserve(text.size());
        for (char c : text)
            if (!isAsciiSpace(c)) out.push_back(c);
        return out;
    }
    std::u32string points = text::codePoints(text);
    std::erase_if(points, [](char32_t c) { return text::isWhitespace(c); });
    return text::utf8(points);
}

std::string lowercase(std::string_view text)
{
    if (isAscii(text)) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    return text::lowercased(text);
}

// Pieces between white space, punctuation stripped from both ends, empty
// pieces dropped: "10 Min." gives "10" and "Min".
std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> out;
    std::u32string points = text::codePoints(text::trimmed(text));
    std::size_t i = 0;
    while (i < points.size()) {
        while (i < points.size() && text::isWhitespace(points[i])) ++i;
        std::size_t end = i;
        while (end < points.size() && !text::isWhitespace(points[end])) ++end;
        // Punctuation is stripped only at the ends, so a mark inside a piece stays and "1:05"
        // remains one piece.
        std::size_t first = i, last = end;
        while (first < last && text::isPunctuation(points[first])) ++first;
        while (last > first && text::isPunctuation(points[last - 1])) --last;
        if (first < last) out.push_back(text::utf8(std::u32string_view(points).substr(first, last - first)));
        i = end;
    }
    return out;
}

void replaceAll(std::string& text, std::string_view word, std::string_view by)
{
    std::size_t at = 0;
    while ((at = text.find(word, at)) != std::string::npos) {
        text.replace(at, word.size(), by);
        // Moves past the inserted text, so a replacement is not searched again. The word must not
        // be empty: it would match at each position and the loop would not end.
        at += by.size();
    }
}

// Longer words come first. Were "hour" replaced before "hours", "1 hours 30 m" would become
// "1hs30m" and the minutes would no longer be a number.
constexpr std::array<std::string_view, 6> kHourWords { "hours", "hour", "horas", "hora", "hrs", "hr" };
// Each word comes before any shorter word it begins with.
constexpr std::array<std::string_view, 6> kMinuteWords { "minutes", "minute", "mins", "minutos", "minuto", "min" };

struct UnitWord {
    // Compared as it stands with prepared input, so table words are written in lower case.
    std::string_view word;
    // Seconds in one unit.
    double scale;
};

// Looked up by whole word, so the order has no effect here.
constexpr std::array<UnitWord, 22> kUnitWords { {
    { "s", 1 },
    { "sec", 1 },
    { "secs", 1 },
    { "second", 1 },
    { "seconds", 1 },
    { "seg", 1 },
    { "segundo", 1 },
    { "segundos", 1 },
    { "m", 60 },
    { "min", 60 },
    { "mins", 60 },
    { "minute", 60 },
    { "minutes", 60 },
    { "minuto", 60 },
    { "minutos", 60 },
    { "h", 3600 },
    { "hr", 3600 },
    { "hrs", 3600 },
    { "hour", 3600 },
    { "hours", 3600 },
    { "hora", 3600 },
    { "horas", 3600 },
} };

// Tried in this order; compared with the lower-cased text, unfolded.
constexpr std::array<UnitWord, 22> kUnitSuffixes { {
    { "seconds", 1 },
    { "second", 1 },
    { "secs", 1 },
    { "sec", 1 },
    { "segundos", 1 },
    { "segundo", 1 },
    { "seg", 1 },
    { "minutes", 60 },
    { "minute", 60 },
    { "mins", 60 },
    { "min", 60 },
    { "minutos", 60 },
    { "minuto", 60 },
    { "hours", 3600 },
    { "hour", 3600 },
    { "hrs", 3600 },
    { "hr", 3600 },
    { "horas", 3600 },
    { "hora", 3600 },
    { "m", 60 },
    { "h", 3600 },
    { "s", 1 },
} };

std::optional<double> unitScale(std::string_view word)
{
    const std::string key = text::folded(word);
    for (const auto& unit : kUnitWords)
        if (unit.word == key) return unit.scale;
    return std::nullopt;
}

// "length" carries seconds within range, "refused" means the text was understood but its length is
// out of range, and "pass" means the rule does not apply. parse moves on to the next rule after
// either of the last two.
enum class Verdict { length, refused, pass };

struct RuleResult {
    // Starting as pass lets a rule return {} for text it does not recognise.
    Verdict verdict = Verdict::pass;
    double seconds = 0;
};

RuleResult ranged(double seconds)
{
    return inRange(seconds) ? RuleResult { Verdict::length, seconds } : RuleResult { Verdict::refused, 0 };
}

// "1h30m", "1 hour 30 minutes", "2 horas 15 minutos".
RuleResult hoursAndMinutes(std::string_view text)
{
    std::string folded = text::folded(text::trimmed(text));
    // A quick way out before the replacements. Each hour word holds an h and each minute word an
    // m, so no readable text is lost.
    if (folded.find('h') == std::string::npos || folded.find('m') == std::string::npos) return {};
    for (auto word : kHourWords) replaceAll(folded, word, "h");
    for (auto word : kMinuteWords) replaceAll(folded, word, "m");
    // "1 Hour 30 Minutes" is "1 h 30 m" by now and becomes "1h30m": h at 1, m at 4, so 3600 + 1800
    // = 5400 seconds.
    const std::string joined = compact(folded);
    const auto h = joined.find('h');
    const auto m = joined.find('m');
    // The h must stand before the m and the m must end the text, so "30m1h" and "1h30m5s" are left
    // to the other rules.
    if (h == std::string::npos || m == std::string::npos || h > m || m + 1 != joined.size()) return {};
    // Both numbers must be present: "h30m" and "1hm" leave an empty part, which wholeNumber
    // refuses. A second h lands in the minutes and fails there too.
    auto hours = wholeNumber(std::string_view(joined).substr(0, h));
    auto minutes = wholeNumber(std::string_view(joined).substr(h + 1, m - h - 1));
    if (!hours || !minutes || *minutes > 59) return {};
    return ranged(static_cast<double>(*hours) * 3600 + static_cast<double>(*minutes) * 60);
}

// "2 horas", "90m", "45s", "10 Min.".
RuleResult spokenLength(std::string_view text)
{
    const std::vector<std::string> pieces = words(text);
    // Exactly two pieces are read as a number and a separate unit: "10 Min." gives 10 * 60 = 600.
    // If either is not recognised, the joined text below is still tried.
    if (pieces.size() == 2) {
        auto number = wholeNumber(pieces[0]);
        auto scale = number ? unitScale(pieces[1]) : std::nullopt;
        if (number && scale) return ranged(static_cast<double>(*number) * *scale);
    }
    const std::string joined = compact(lowercase(text));
    for (const auto& unit : kUnitSuffixes) {
        // The text must be longer than the suffix, so that something is left for the number.
        if (joined.size() <= unit.word.size() || !joined.ends_with(unit.word)) continue;
        auto number = wholeNumber(std::string_view(joined).substr(0, joined.size() - unit.word.size()));
        // A matching suffix with a rest that is not a number does not end the search. "10horas"
        // fits "horas" and gives 36000; "s" alone would leave "10hora" and be passed over.
        if (number) return ranged(static_cast<double>(*number) * unit.scale);
    }
    return {};
}

std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        // Empty parts are kept on purpose: "1::5" gives three parts and "12:" two, and wholeNumber
        // then refuses the empty one. Dropping them would let such text be read. The views point
        // into the caller's text, which must outlive them.
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// "1h30", "1:05", "12:00:00", "25".
std::optional<double> compactForm(std::string_view text)
{
    const std::string joined = compact(lowercase(text));
    // Only ASCII survives the rules below, so bytes count as characters here.
    if (joined.empty() || joined.size() > kCompactLimit) return std::nullopt;
    const std::string_view view(joined);

    std::optional<double> length;
    // An h is looked for before a colon, so text holding both goes this way and fails on the
    // colon.
    if (const auto h = view.find('h'); h != std::string_view::npos) {
        auto hours = wholeNumber(view.substr(0, h));
        const std::string_view rest = view.substr(h + 1);
        // Nothing after the h means zero minutes: "2h" is 7200, while "1h30" is 5400.
        auto minutes = rest.empty() ? std::optional<std::int64_t>(0) : digitsValue(rest);
        if (!hours || !minutes || *minutes > 59) return std::nullopt;
        length = static_cast<double>(*hours) * 3600 + static_cast<double>(*minutes) * 60;
    } else if (view.find(':') != std::string_view::npos) {
        const auto parts = splitKeepingEmpty(view, ':');
        if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
        std::vector<std::int64_t> values;
        for (auto part : parts) {
            auto value = wholeNumber(part);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        // Two values are minutes and seconds, three start with hours. The first may exceed 59:
        // "90:00" gives 5400. "12:00:00" gives 43200, just the maximum.
        if (values.size() == 2) {
            if (values[1] > 59) return std::nullopt;
            length = static_cast<double>(values[0]) * 60 + static_cast<double>(values[1]);
        } else {
            if (values[1] > 59 || values[2] > 59) return std::nullopt;
            length = static_cast<double>(values[0]) * 3600 + static_cast<double>(values[1]) * 60
                + static_cast<double>(values[2]);
        }
    } else {
        // A bare number counts as minutes, so "25" gives 1500 and "720" is the highest one
        // accepted.
        auto minutes = wholeNumber(view);
        if (!minutes) return std::nullopt;
        length = static_cast<double>(*minutes) * 60;
    }
    if (!inRange(*length)) return std::nullopt;
    return length;
}

} // namespace

std::int64_t DurationFormat::clockSecond(double seconds)
{
    return wholeSeconds(seconds);
}

std::string DurationFormat::clock(double seconds)
{
    return clockOfWhole(wholeSeconds(seconds));
}

std::string DurationFormat::live(double seconds)
{
    const std::int64_t n = wholeSeconds(seconds);
    // Tests the rounded number, so 59.6 shows as "1:00" and not as "60s".
    if (n < 60) return std::to_string(n) + "s";
    return clockOfWhole(n);
}

std::string DurationFormat::chip(double seconds)
{
    const std::int64_t n = wholeSeconds(seconds);
    if (n < 60) return std::to_string(n) + "s";
    // Whole minutes are not turned into hours: 3600 gives "60 min", while 90 gives "1:30".
    if (n % 60 == 0) return std::to_string(n / 60) + " min";
    return clockOfWhole(n);
}

std::optional<double> DurationFormat::parse(std::string_view text)
{
    if (auto a = hoursAndMinutes(text); a.verdict == Verdict::length) return a.seconds;
    if (auto b = spokenLength(text); b.verdict == Verdict::length) return b.seconds;
    // The last rule, so having no value here means the text is not read.
    return compactForm(text);
}

} // namespace bexo
