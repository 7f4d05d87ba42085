/*
 * Judges loudness from sampled audio, works out how much longer a pause must last, and detects
 * text ending in a number without a unit. Both speechLevel overloads share one template and differ
 * in how they scale a sample. endsWithBareNumber trims the text, finds the number with
 * lastDigitRun and asks unitPrecedes about the word before it; pauseWait takes such an answer as a
 * flag that selects the longer pause.
 */
#include "app/dictation/EndOfSpeechRules.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

using namespace text;

template <class Sample, class Scale> bool loudEnough(const Sample* samples, std::size_t frames, Scale scale)
{
    // Missing audio counts as quiet, and the loop below then runs at least once, so count is not 0
    // in the division.
    if (frames == 0 || !samples) return false;
    // The step is rounded down: 511 frames give step 1 and 511 reads, 512 give step 2 and 256
    // reads, 1000 give step 3 and 334 reads.
    const std::size_t step = frames >= EndOfSpeechRules::kSampledFrames ? frames / EndOfSpeechRules::kSampledFrames : 1;
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t frame = 0; frame < frames; frame += step) {
        const double value = scale(samples[frame]);
        sum += value * value;
        ++count;
    }
    return std::sqrt(sum / static_cast<double>(count)) > EndOfSpeechRules::kSpeechLevel;
}

const std::set<std::u32string>& spokenUnits()
{
    static const std::set<std::u32string> units { U"s", U"sec", U"secs", U"second", U"seconds", U"m", U"min", U"mins",
        U"minute", U"minutes", U"h", U"hr", U"hrs", U"hour", U"hours" };
    return units;
}

bool isNumber(char32_t c)
{
    // Decimal digits, and the common numeric signs that are not (², ½, Ⅻ).
    return isDigit(c) || c == U'\u00B2' || c == U'\u00B3' || c == U'\u00B9' || (c >= U'\u00BC' && c <= U'\u00BE')
        || (c >= U'\u2150' && c <= U'\u218B') || (c >= U'\u2070' && c <= U'\u2079');
}

bool isSpace(char32_t c) { return isWhitespace(c) || c == U'\n' || c == U'\r'; }

// The result points into the caller's text, which must outlive it.
std::u32string_view trimmedBy(std::u32string_view text, bool (*drop)(char32_t))
{
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace

bool EndOfSpeechRules::speechLevel(const float* samples, std::size_t frames)
{
    return loudEnough(samples, frames, [](float v) { return static_cast<double>(v); });
}

bool EndOfSpeechRules::speechLevel(const std::int16_t* samples, std::size_t frames)
{
    // Dividing by 32768 brings 16-bit samples to the float scale, so one threshold serves both;
    // 0.015 is a root mean square of about 492 here.
    return loudEnough(samples, frames, [](std::int16_t v) { return static_cast<double>(v) / 32768.0; });
}

double EndOfSpeechRules::pauseWait(bool bareNumber, std::optional<double> secondsSinceSpeech)
{
    double wait = bareNumber ? kBareNumberPauseSeconds : kPauseSeconds;
    // After 1.5 s of quiet a 2.2 s pause has 0.7 s left; after 3 s the difference is negative and
    // 0.05 s is used.
    if (secondsSinceSpeech) wait = std::max(wait - *secondsSinceSpeech, kShortestPauseSeconds);
    return wait;
}

std::optional<std::pair<std::size_t, std::size_t>> EndOfSpeechRules::lastDigitRun(std::u32string_view text)
{
    std::optional<std::pair<std::size_t, std::size_t>> last;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isNumber(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isNumber(text[i])) ++i;
        // Later runs overwrite earlier ones: "10 to 25" ends with offsets 6 and 8.
        last = std::pair { start, i };
    }
    return last;
}

bool EndOfSpeechRules::unitPrecedes(std::size_t start, std::u32string_view text)
{
    std::size_t i = std::min(start, text.size());
    while (i > 0 && isSpace(text[i - 1])) --i;
    // One hyphen or en dash may stand between the word and the number, as in "min - 5".
    if (i > 0 && (text[i - 1] == U'-' || text[i - 1] == U'\u2013')) {
        --i;
        while (i > 0 && isSpace(text[i - 1])) --i;
        if (i == 0) return false;
    }
    if (i == 0 || !isLetter(text[i - 1])) return false;
    const std::size_t end = i;
    while (i > 0 && isLetter(text[i - 1])) --i;
    const std::string word = lowercased(utf8(text.substr(i, end - i)));
    return spokenUnits().contains(codePoints(word));
}

bool EndOfSpeechRules::endsWithBareNumber(std::string_view text)
{
    // Kept in a named variable because the views below refer to its storage.
    const std::u32string points = codePoints(text);
    std::u32string_view view = trimmedBy(points, isSpace);
    view = trimmedBy(view, isPunctuation);
    // Removing punctuation can expose more spaces: "tea 3 ." becomes "tea 3 " and then "tea 3".
    view = trimmedBy(view, isSpace);
    const auto run = lastDigitRun(view);
    if (!run) return false;
    // In "3 min" the text " min" follows the number, so it is not bare.
    if (!trimmedBy(view.substr(run->second), isSpace).empty()) return false;
    return !unitPrecedes(run->first, view);
}

} // namespace bexo
