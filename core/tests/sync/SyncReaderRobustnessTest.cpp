// Random bytes, every truncation and outsized numbers in the seed documents
// of the fuzz target: the readers of synced and archived records must refuse
// or bound them, never crash. Text that is not JSON gives no record, and a
// record that is read, written and read again comes back the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/SyncReaders.h"

using namespace bexo;

namespace {

std::filesystem::path corpusFolder()
{
    return BEXO_FUZZ_CORPUS_DIR;
}

// Reads the whole seed folder from disk on each call and returns pairs of file name and content.
// The tests loop over this list, so a new seed file joins them without a code change.
std::vector<std::pair<std::string, std::string>> seedDocuments()
{
    std::vector<std::pair<std::string, std::string>> docs;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        docs.emplace_back(entry.path().filename().string(), text.str());
    }
    // Directory iteration has no fixed order; sorting by name makes runs go through the seeds
    // alike, so the first failure is the same one.
    std::sort(docs.begin(), docs.end());
    return docs;
}

// An unknown name gives empty text, not an error, so a renamed seed shows up as a failed
// expectation in the caller.
std::string read(const std::string& name)
{
    for (const auto& [file, text] : seedDocuments())
        if (file == name) return text;
    return {};
}

// Where JSON numbers stand in `text`: a digit run with an optional sign,
// fraction and exponent, outside strings.
std::vector<std::pair<std::size_t, std::size_t>> numberSpans(const std::string& text)
{
    // Each span is a start and a length. For -12.5e+3 at index 0 the digits carry end to 3, the
    // fraction to 5 and the exponent to 8, which gives the span (0, 8).
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (!digit(i) && !(c == '-' && digit(i + 1))) continue;
        std::size_t end = i + 1;
        while (digit(end)) ++end;
        if (end < text.size() && text[end] == '.' && digit(end + 1))
            for (++end; digit(end); ++end) { }
        if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
            // The exponent counts only when a digit follows it and its optional sign; otherwise
            // end stays put, and 1e+ gives a span over the 1 alone.
            std::size_t exponent = end + 1;
            if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
            if (digit(exponent))
                for (end = exponent; digit(end); ++end) { }
        }
        spans.emplace_back(i, end - i);
        i = end - 1;
    }
    return spans;
}

// What must hold for any document.
void expectSound(std::string_view bytes, const fuzzing::ReadOutcome& outcome)
{
    if (!parseJson(bytes)) {
        EXPECT_TRUE(outcome.accepted.empty()) << "took text that is not JSON: " << bytes;
    }
    // front() would be invalid on an empty list, but the message is evaluated only when the
    // expectation fails, and then the list has an entry.
    EXPECT_TRUE(outcome.changed.empty()) << "did not read back the same: " << outcome.changed.front() << " in "
                                         << bytes;
}

} // namespace

TEST(SyncReaderRobustness, SeedDocumentsReadWhole)
{
    // Without this, an empty folder would let the loops over the seeds pass with nothing checked.
    ASSERT_GE(seedDocuments().size(), 9u);
    for (const auto& [name, text] : seedDocuments()) {
        SCOPED_TRACE(name);
        const auto outcome = fuzzing::exerciseSyncReaders(text);
        EXPECT_TRUE(outcome.changed.empty());
    }
    // The accepted names are compared as a whole list, so an extra reader taking a document, or a
    // different order, fails too.
    const std::pair<const char*, std::vector<std::string>> readers[] = {
        { "archive.json", { "archive", "archive sync" } },
        { "session-record.json", { "session record" } },
        { "preset-record.json", { "preset record" } },
        { "desk-record.json", { "desk record" } },
    };
    for (const auto& [name, expected] : readers)
        EXPECT_EQ(fuzzing::readAndWriteBack(read(name)).accepted, expected) << name;
    EXPECT_TRUE(StackArchive::decodeSync(read("archive.json")));
    EXPECT_TRUE(StackArchive::decode(read("bare-stack.json")));
    EXPECT_TRUE(StackArchive::decode(read("plain-session-record.json")));
    EXPECT_TRUE(SyncRecord<SessionSnapshot>::decode(read("session-record.json")));
    EXPECT_TRUE(SyncRecord<SyncedDesk>::decode(read("desk-record.json")));
    EXPECT_TRUE(SyncRecord<PresetSnapshot>::decode(read("preset-record.json")));
    EXPECT_TRUE(StackSync::fromJson(*parseJson(read("stack-sync.json")), InstantForm::millis1970));
}

TEST(SyncReaderRobustness, EveryTruncationOfTheSeeds)
{
    for (const auto& [name, text] : seedDocuments())
        for (std::size_t length = 0; length <= text.size(); ++length) {
            const auto prefix = std::string_view(text).substr(0, length);
            expectSound(prefix, fuzzing::exerciseSyncReaders(prefix));
            if (::testing::Test::HasFailure()) return; // one document is enough to show it
        }
}

TEST(SyncReaderRobustness, OutsizedNumbersInTheSeeds)
{
    // Several values sit at or past a limit: 1e400 overflows a double, 9007199254740993 is 2^53 +
    // 1 and has no exact double, 18446744073709551615 is the largest unsigned 64-bit value,
    // -9223372036854775809 is one below the signed 64-bit range and 2147483648 one above the
    // signed 32-bit range.
    const std::vector<std::string> numbers = { "1e308", "-1e308", "1e400", "-1e400", "9007199254740993",
        "18446744073709551615", "-9223372036854775809", "0.0000001", "-0", "2147483648", "1.5", "-1" };
    for (const auto& [name, text] : seedDocuments()) {
        const auto spans = numberSpans(text);
        EXPECT_FALSE(spans.empty()) << name;
        for (const auto& [position, length] : spans)
            for (const auto& replacement : numbers) {
                // A fresh copy for each replacement changes one number at a time and keeps the
                // spans, measured on the original text, valid.
                std::string changed = text;
                changed.replace(position, length, replacement);
                expectSound(changed, fuzzing::exerciseSyncReaders(changed));
                if (::testing::Test::HasFailure()) return;
            }
    }
}

TEST(SyncReaderRobustness, RandomBytesAndRandomJsonTokens)
{
    // A fixed seed, with plain remainders instead of a library distribution, brings up the same
    // input in the same round on each run, so a failure can be repeated.
    std::mt19937 random(20260302);
    const std::vector<std::string> tokens = { "{", "}", "[", "]", ",", ":", "\"version\"", "2", "\"stack\"",
        "\"timers\"", "\"sync\"", "null", "true", "1e999", "\"phase\"", "\"idle\"", "\"value\"", "-1",
        "\"lastModified\"", "\"remaining\"", "\"AAAAAAAA-0000-4000-8000-000000000001\"" };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 64);
        // Even rounds build raw bytes, odd rounds a random run of JSON tokens. The length is 0 to
        // 63 and counts bytes in one case, tokens in the other.
        if (round % 2 == 0) {
            for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(random() % 256));
        } else {
            for (int i = 0; i < length; ++i) bytes += tokens[random() % tokens.size()];
        }
        expectSound(bytes, fuzzing::exerciseSyncReaders(bytes));
        if (::testing::Test::HasFailure()) return;
    }
}
