// Naming a timer from the words of its slice that are not its length.

#include <algorithm>

#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceRules.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

constexpr std::string_view kDefaultName = "Timer";

bool isEdgeMark(const PhraseChar& c)
{
    return c.is("-") || c.is("–") || c.is("—") || c.is(",") || c.is(".") || c.is(":") || c.is(";");
}

std::string stripEdges(const PhraseText& text)
{
    std::size_t start = 0, end = text.size();
    text.trim(start, end);
    while (start < end && isEdgeMark(text[start])) {
        ++start;
        text.trim(start, end);
    }
    while (end > start && isEdgeMark(text[end - 1])) {
        --end;
        text.trim(start, end);
    }
    return text.text(start, end);
}

// Fillers dropped at both ends, words joined by single spaces, edge marks
// stripped.
std::string namePass(const std::string& current)
{
    const PhraseText text(current);
    const auto all = words(text, 0, text.size());
    std::size_t first = 0, last = all.size();
    while (first < last && isFiller(lowercasedText(all[first].text))) ++first;
    while (last > first && isFiller(lowercasedText(all[last - 1].text))) --last;
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (!joined.empty()) joined += ' ';
        joined += all[i].text;
    }
    return stripEdges(PhraseText(joined));
}

// The longest filler, in characters: a longer word is never one.
constexpr std::size_t kLongestFiller = 14;

bool isFillerWord(const PhraseText& text, std::size_t start, std::size_t end)
{
    return end - start <= kLongestFiller && isFiller(lowercasedText(text.text(start, end)));
}

// The passes after the first, on a text they leave with single spaces
// between its words: each pass only drops fillers and edge marks at the two
// ends, so the passes are run as one walk of both ends inward, instead of
// re-reading the whole text once for every word or mark a pass drops.
std::string settledName(const std::string& text)
{
    const PhraseText chars(text);
    const std::size_t n = chars.size();
    for (std::size_t i = 0; i < n; ++i)
        if (chars[i].space && !chars[i].is(" ")) {
            // Another kind of space would become a plain one in the next
            // pass: keep to the passes themselves.
            std::string current = text;
            for (std::string next = namePass(current); next != current; next = namePass(current)) current = next;
            return current;
        }
    std::size_t start = 0, end = n;
    auto trim = [&] { chars.trim(start, end); };
    trim();
    for (bool changed = true; changed;) {
        changed = false;
        // Fillers at the front, then at the back, as a pass drops them.
        while (start < end) {
            std::size_t wordEnd = start;
            while (wordEnd < end && !chars[wordEnd].space && wordEnd - start <= kLongestFiller) ++wordEnd;
            if (wordEnd < end && !chars[wordEnd].space) break;
            if (!isFillerWord(chars, start, wordEnd)) break;
            start = wordEnd;
            trim();
            changed = true;
        }
        while (end > start) {
            std::size_t wordStart = end;
            while (wordStart > start && !chars[wordStart - 1].space && end - wordStart <= kLongestFiller) --wordStart;
            if (wordStart > start && !chars[wordStart - 1].space) break;
            if (!isFillerWord(chars, wordStart, end)) break;
            end = wordStart;
            trim();
            changed = true;
        }
        // Then the edge marks.
        while (start < end && isEdgeMark(chars[start])) {
            ++start;
            trim();
            changed = true;
        }
        while (end > start && isEdgeMark(chars[end - 1])) {
            --end;
            trim();
            changed = true;
        }
    }
    return chars.text(start, end);
}

} // namespace

namespace sentence {

std::string exciseOf(const PhraseText& text, std::vector<SentenceReader::Range> ranges)
{
    std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    std::string out;
    std::size_t cursor = 0;
    for (const auto& range : ranges) {
        // A range that overlaps an earlier one is skipped whole.
        if (range.start < cursor) continue;
        out += text.text(cursor, range.start);
        cursor = std::max(range.start, std::min(range.end, text.size()));
    }
    out += text.text(cursor, text.size());
    return out;
}

} // namespace sentence

std::string SentenceReader::excise(std::string_view text, const std::vector<Range>& ranges)
{
    return exciseOf(PhraseText(text), ranges);
}

std::string SentenceReader::stripEdgeMarks(std::string_view text)
{
    return stripEdges(PhraseText(text));
}

std::optional<std::string> SentenceReader::polish(std::string_view text)
{
    const PhraseText chars(text);
    std::size_t start = 0, end = chars.size();
    chars.trim(start, end);
    if (start >= end) return std::nullopt;
    return capitalizedText(chars.text(start, end));
}

std::string SentenceReader::displayName(std::string_view raw)
{
    std::string current(raw);
    if (!current.empty()) {
        // Each pass only shortens the text or turns white space into single
        // spaces, so the passes end.
        std::string next = namePass(current);
        if (next != current) current = settledName(next);
    }
    const std::string folded = foldedText(current);
    if (folded == "timer" || folded == "temporizador") return std::string(kDefaultName);
    const auto polished = polish(current);
    if (!polished || hasNumericCharacter(*polished)) return std::string(kDefaultName);
    return *polished;
}

} // namespace bexo
