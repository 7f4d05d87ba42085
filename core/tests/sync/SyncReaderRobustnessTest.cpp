// Random bytes, every truncation and outsized numbers in the seed documents
// of the fuzz target: the readers of synced and archived records must refuse
// or bound them, never crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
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

std::vector<std::pair<std::string, std::string>> seedDocuments()
{
    std::vector<std::pair<std::string, std::string>> docs;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder())) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        docs.emplace_back(entry.path().filename().string(), text.str());
    }
    std::sort(docs.begin(), docs.end());
    return docs;
}

std::string read(const std::string& name)
{
    for (const auto& [file, text] : seedDocuments())
        if (file == name) return text;
    return {};
}

} // namespace

TEST(SyncReaderRobustness, SeedDocumentsReadWhole)
{
    ASSERT_GE(seedDocuments().size(), 9u);
    EXPECT_TRUE(BexoStackArchive::decodeSync(read("archive.json")));
    EXPECT_TRUE(BexoStackArchive::decode(read("bare-stack.json")));
    EXPECT_TRUE(BexoStackArchive::decode(read("plain-session-record.json")));
    EXPECT_TRUE(BexoSyncRecord<BexoSessionSnapshot>::decode(read("session-record.json")));
    EXPECT_TRUE(BexoSyncRecord<BexoSyncedDesk>::decode(read("desk-record.json")));
    EXPECT_TRUE(BexoSyncRecord<BexoPresetSnapshot>::decode(read("preset-record.json")));
    EXPECT_TRUE(BexoStackSync::fromJson(*parseJson(read("stack-sync.json")), InstantForm::millis1970));
}

TEST(SyncReaderRobustness, EveryTruncationOfTheSeeds)
{
    for (const auto& [name, text] : seedDocuments())
        for (std::size_t length = 0; length <= text.size(); ++length)
            fuzzing::exerciseSyncReaders(std::string_view(text).substr(0, length));
}

TEST(SyncReaderRobustness, OutsizedNumbersInTheSeeds)
{
    const std::vector<std::string> numbers = { "1e308", "-1e308", "1e400", "-1e400", "9007199254740993",
        "18446744073709551615", "-9223372036854775809", "0.0000001", "-0", "2147483648", "1.5", "-1" };
    const std::regex number(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
    for (const auto& [name, text] : seedDocuments()) {
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
            spans.emplace_back(it->position(), it->length());
        for (const auto& [position, length] : spans)
            for (const auto& replacement : numbers) {
                std::string changed = text;
                changed.replace(position, length, replacement);
                fuzzing::exerciseSyncReaders(changed);
            }
    }
}

TEST(SyncReaderRobustness, RandomBytesAndRandomJsonTokens)
{
    std::mt19937 random(20260302);
    const std::vector<std::string> tokens = { "{", "}", "[", "]", ",", ":", "\"version\"", "2", "\"stack\"",
        "\"timers\"", "\"sync\"", "null", "true", "1e999", "\"phase\"", "\"idle\"", "\"value\"", "-1",
        "\"lastModified\"", "\"remaining\"", "\"AAAAAAAA-0000-4000-8000-000000000001\"" };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 64);
        if (round % 2 == 0) {
            for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(random() % 256));
        } else {
            for (int i = 0; i < length; ++i) bytes += tokens[random() % tokens.size()];
        }
        fuzzing::exerciseSyncReaders(bytes);
    }
}
