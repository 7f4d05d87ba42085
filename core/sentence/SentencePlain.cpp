/*
 * Reads a phrase by word position. The phrase is cut into words, and the first one that
 * wholeNumber accepts is the count. The word right after it must be a unit that scale knows. Once
 * their product passes acceptedLength, both words leave the list and the rest becomes the name.
 * Each failure logs its own line and returns none.
 */
#include "core/sentence/SentencePlain.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "core/foundation/UnicodeText.h"
#include "core/sentence/SentenceLog.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceText.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

// Dropped once when the name begins with one of them.
constexpr std::array<std::string_view, 8> kFirstWordFillers { "for", "de", "para", "un", "una", "el", "la", "pon" };

// An optional sign and ASCII digits that fit 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view word)
{
    std::string_view digits = word;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    // Checked before parsing, so "5min" is no number and "+-5" cannot pass as -5 once its plus is
    // skipped.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t value = 0;
    // from_chars takes a leading minus but not a plus.
    const char* first = word.data() + (word.front() == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> SentencePlain::scale(std::string_view word)
{
    const auto unit = unitOfFolded(foldedText(word));
    if (!unit) return std::nullopt;
    // Qualified, because the member of the same name hides the free function here.
    return bexo::scale(*unit);
}

std::optional<std::vector<PlannedTimer>> SentencePlain::timers(std::string_view phrase)
{
    const std::string line(phrase);
    const PhraseText chars(phrase);
    std::vector<std::string> list;
    for (const auto& word : words(chars, 0, chars.size())) {
        std::string trimmed = trimmedOfPunctuation(word.text);
        if (!trimmed.empty()) list.push_back(std::move(trimmed));
    }

    std::size_t at = 0;
    std::optional<std::int64_t> number;
    // The step runs before the test that ends the loop, so `at` stops one past the number.
    for (; at < list.size() && !number; ++at) number = wholeNumber(list[at]);
    if (!number) {
        SentenceLog::aboutText("commit drop plain empty", line);
        return std::nullopt;
    }
    const std::size_t numberAt = at - 1;
    // Later numbers are not tried: "room 2 tea 5 min" fails because "tea" is no unit.
    const auto unitSeconds = numberAt + 1 < list.size() ? scale(list[numberAt + 1]) : std::nullopt;
    if (!unitSeconds) {
        SentenceLog::aboutText("commit drop plain no unit", line);
        return std::nullopt;
    }
    // In floating point: a count near the 64-bit limit times its unit is
    // out of range, not an overflow.
    const double seconds = static_cast<double>(*number) * *unitSeconds;
    if (!acceptedLength(seconds)) {
        SentenceLog::aboutText("commit drop plain range", line);
        return std::nullopt;
    }

    // Both words exist, since a unit was found: "2 Horas de estudio" leaves "de estudio".
    list.erase(
        list.begin() + static_cast<std::ptrdiff_t>(numberAt), list.begin() + static_cast<std::ptrdiff_t>(numberAt + 2));
    if (!list.empty()) {
        const std::string first = lowercasedText(list.front());
        // One filler at most goes: "5 min de la siesta" is named "La siesta".
        for (auto filler : kFirstWordFillers) {
            if (first == filler) {
                list.erase(list.begin());
                break;
            }
        }
    }
    std::string name;
    for (const auto& word : list) {
        if (!name.empty()) name += ' ';
        name += word;
    }
    name = capitalizedText(text::trimmed(name));
    // A second number spoils the name: "tea 5 min 3" leaves "Tea 3", so the default is used.
    if (name.empty() || hasNumericCharacter(name)) name = "Timer";
    return std::vector<PlannedTimer> { { 0, name, seconds, false, std::nullopt } };
}

} // namespace bexo
