/*
 * Picks the mascot's mood from the day's glasses and goal and words it in the asked language.
 * mood() holds the thresholds and line() builds on it, so a changed threshold also changes the
 * sentence shown. The thumbs sentence is the one with placeholders, filled with the goal through
 * numberWord(). The functions work from their arguments and the text table alone.
 */
#include "core/water/WaterLadder.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "core/copy/CoreTexts.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

// The order must stay one to sixteen without gaps, since numberWord() indexes by number - 1.
constexpr std::array<std::string_view, 16> numberWords {
    shownText("one"),
    shownText("two"),
    shownText("three"),
    shownText("four"),
    shownText("five"),
    shownText("six"),
    shownText("seven"),
    shownText("eight"),
    shownText("nine"),
    shownText("ten"),
    shownText("eleven"),
    shownText("twelve"),
    shownText("thirteen"),
    shownText("fourteen"),
    shownText("fifteen"),
    shownText("sixteen"),
};

// The asked language, else the current language, else the key.
std::string lookUp(std::string_view key, std::string_view language)
{
    if (auto text = CoreTexts::line(key, language)) return *text;
    return CoreTexts::line(key);
}

std::string capitalised(const std::string& word)
{
    std::u32string points = text::codePoints(word);
    if (points.empty()) return word;
    // This maps one code point to one code point, so a letter whose capital needs two, such as
    // "ß", stays unchanged. Digits pass through as they are.
    points[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(points[0])));
    return text::utf8(points);
}

} // namespace

WaterMood WaterLadder::mood(int glasses, int goal)
{
    if (goal <= 1) return glasses > 0 ? WaterMood::thumbs : WaterMood::pouty;
    if (glasses <= 0) return WaterMood::pouty;
    // Going past the goal stays thumbs. After this line the goal is at least 2, so the division
    // below never meets a zero.
    if (glasses >= goal) return WaterMood::thumbs;
    const double ratio = static_cast<double>(glasses) / static_cast<double>(goal);
    // The comparisons are strict, so exactly three quarters is still glass. With a goal of 4, 3
    // glasses give 0.75 and tricks is never reached; with a goal of 5, 4 glasses give 0.8 and
    // tricks.
    if (ratio > 0.75) return WaterMood::tricks;
    if (ratio > 0.375) return WaterMood::glass;
    return WaterMood::bored;
}

std::string WaterLadder::line(int glasses, int goal, std::string_view language)
{
    switch (mood(glasses, goal)) {
    case WaterMood::pouty:
        return lookUp("Zero. And here I am, parched.", language);
    case WaterMood::bored:
        return lookUp("Something's something. Still waiting.", language);
    case WaterMood::glass:
        return lookUp("Going well. Don't wander off.", language);
    case WaterMood::tricks:
        return lookUp("One more. Just one.", language);
    case WaterMood::thumbs:
        break;
    }
    // A goal of 0 or less also reaches thumbs after one glass; raising it to 1 gives "One for
    // one." instead of a zero or a minus sign.
    const std::string word = numberWord(std::max(goal, 1), language);
    // A translation with fewer or more placeholders fills what it has.
    return fillPlaceholders(lookUp("%@ for %@. Knew it.", language), { capitalised(word), word });
}

std::string WaterLadder::numberWord(int number, std::string_view language)
{
    // The range check guards the array access below. A goal of 20 has no word and comes back as
    // "20".
    if (number < 1 || number > static_cast<int>(numberWords.size())) return std::to_string(number);
    return lookUp(numberWords[static_cast<std::size_t>(number - 1)], language);
}

} // namespace bexo
