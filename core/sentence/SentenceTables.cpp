// The rule reader's word tables as sets and maps, for callers that look
// words up themselves.

#include "core/sentence/SentenceReader.h"
#include "core/sentence/SentenceWords.h"

namespace bexo {

using namespace sentence;

namespace {

// Copies a table of any length into a map that owns its keys, so callers can look up a std::string
// of their own.
template <std::size_t N> std::unordered_map<std::string, int> numberMap(const std::array<NumberWord, N>& table)
{
    std::unordered_map<std::string, int> out;
    // On a repeated word emplace keeps the first entry, the same one numberIn finds when it scans
    // the table from the front.
    for (const auto& entry : table) out.emplace(entry.word, entry.value);
    return out;
}

} // namespace

const std::unordered_set<std::string>& SentenceReader::unitWords()
{
    // Built on the first call, once even when threads race for it; later calls return the same
    // set. It tells only that a word is a unit, and unitOfFolded tells which.
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> out;
        for (const auto& entry : kUnitWords) out.emplace(entry.word);
        return out;
    }();
    return words;
}

const std::unordered_map<std::string, int>& SentenceReader::onesNumbers()
{
    static const auto table = numberMap(kOnesNumbers);
    return table;
}

const std::unordered_map<std::string, int>& SentenceReader::tenNumbers()
{
    static const auto table = numberMap(kTenNumbers);
    return table;
}

const std::unordered_map<std::string, int>& SentenceReader::spanishNumbers()
{
    // Covers 1 to 29, "once" included as 11; "treinta" and up are in tenNumbers.
    static const auto table = numberMap(kSpanishNumbers);
    return table;
}

const std::unordered_map<std::string, int>& SentenceReader::englishNumbers()
{
    static const auto table = numberMap(kEnglishNumbers);
    return table;
}

const std::unordered_map<std::string, int>& SentenceReader::englishTens()
{
    // Starts at "thirty", since "twenty" is in englishNumbers.
    static const auto table = numberMap(kEnglishTens);
    return table;
}

const std::unordered_set<std::string>& SentenceReader::fillers()
{
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> out;
        for (auto word : kFillers) out.emplace(word);
        return out;
    }();
    return words;
}

} // namespace bexo
