/*
 * Turns the glasses drunk and the goal into a mood, and the mood into a sentence. line() asks
 * mood() first; four moods have a fixed sentence, while thumbs leaves the switch to build one
 * around the goal as a word. Sentences and number words are looked up by their English text, so
 * changing that text also changes the key. Nothing is kept between calls.
 */
#include "core/water/BexoWaterLadder.h"

#include <algorithm>

#include <unicode/uchar.h>

#include "core/copy/BexoCopy.h"
#include "core/foundation/UnicodeText.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

// Position gives the meaning: the word for n sits at index n - 1. numberWord() takes its upper
// limit from the array's size.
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
    if (auto text = BexoCopy::line(key, language)) return *text;
    return BexoCopy::line(key);
}

// Works on code points, not bytes, so an accented first letter is changed as a whole. An empty
// word comes back as it is.
std::string capitalised(const std::string& word)
{
    std::u32string points = text::codePoints(word);
    if (points.empty()) return word;
    points[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(points[0])));
    return text::utf8(points);
}

} // namespace

BexoWaterMood BexoWaterLadder::mood(int glasses, int goal)
{
    if (goal <= 1) return glasses > 0 ? BexoWaterMood::thumbs : BexoWaterMood::pouty;
    if (glasses <= 0) return BexoWaterMood::pouty;
    if (glasses >= goal) return BexoWaterMood::thumbs;
    // The checks above leave 0 < glasses < goal, so the goal is at least 2 and the ratio lies
    // strictly between 0 and 1.
    const double ratio = static_cast<double>(glasses) / static_cast<double>(goal);
    // Both limits belong to the lower mood. With a goal of 8, 1 to 3 glasses are bored (3/8 is
    // 0.375), 4 to 6 are glass (6/8 is 0.75) and 7 is tricks.
    if (ratio > 0.75) return BexoWaterMood::tricks;
    if (ratio > 0.375) return BexoWaterMood::glass;
    return BexoWaterMood::bored;
}

std::string BexoWaterLadder::line(int glasses, int goal, std::string_view language)
{
    switch (mood(glasses, goal)) {
    case BexoWaterMood::pouty:
        return lookUp("Zero. And here I am, parched.", language);
    case BexoWaterMood::bored:
        return lookUp("Something's something. Still waiting.", language);
    case BexoWaterMood::glass:
        return lookUp("Going well. Don't wander off.", language);
    case BexoWaterMood::tricks:
        return lookUp("One more. Just one.", language);
    case BexoWaterMood::thumbs:
        break;
    }
    // The word is the goal's, not the count's: 10 glasses of 8 still give "Eight for eight." A
    // goal of 0 or less is spoken as one.
    const std::string word = numberWord(std::max(goal, 1), language);
    // A translation with fewer or more placeholders fills what it has.
    return fillPlaceholders(lookUp("%@ for %@. Knew it.", language), { capitalised(word), word });
}

std::string BexoWaterLadder::numberWord(int number, std::string_view language)
{
    if (number < 1 || number > static_cast<int>(numberWords.size())) return std::to_string(number);
    return lookUp(numberWords[static_cast<std::size_t>(number - 1)], language);
}

} // namespace bexo
