// Every text the app shows names this desktop's things, never another
// platform's (otherPlatformWords below: its computer, phone and cloud, its
// settings app, its bar of menus, its touch pad and its lock-screen
// activities), in English or Spanish. Checked over every catalogue (po/),
// and over the string literals of the sources, where texts the catalogue
// does not hold live.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bexo {
namespace {

// Words of another vendor's computers and phones, which the Linux desktop
// says otherwise (tray, panel, touchpad, settings); their computer's name
// as a word of its own only ("Machine", "macro" pass).
const std::regex& otherPlatformWords()
{
    static const std::regex words(
        R"(\bMac\b|macOS|iPhone|iCloud|System Settings|Ajustes del [Ss]istema|[Mm]enu bar|barra de menús|)"
        R"([Tt]rackpad|Live Activit)");
    return words;
}

bool namesOtherPlatform(const std::string& text)
{
    return std::regex_search(text, otherPlatformWords());
}

// The string literals of one source line, comments left out.
std::vector<std::string> literalsOf(const std::string& line)
{
    std::vector<std::string> literals;
    std::string current;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\' && i + 1 < line.size()) {
                // Escapes stay as written: `\"` and `\n` read as in the source.
                current += c;
                current += line[++i];
            } else if (c == '"') {
                literals.push_back(current);
                inString = false;
            } else {
                current += c;
            }
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (c == '\'') {
            // A character literal such as '"' is no string.
            const std::size_t close = line.find('\'', i + (i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2));
            if (close == std::string::npos) break;
            i = close;
        } else if (c == '"') {
            inString = true;
            current.clear();
        }
    }
    return literals;
}

TEST(ShownTextWordsTest, NoCatalogueTextNamesAnotherPlatform)
{
    namespace fs = std::filesystem;
    const fs::path po = fs::path(BEXO_SOURCE_DIR) / "po";
    std::vector<std::string> found;
    int catalogues = 0;
    for (const auto& entry : fs::directory_iterator(po)) {
        if (entry.path().extension() != ".po" && entry.path().extension() != ".pot") continue;
        ++catalogues;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Comments name the source files, not texts.
            if (line.empty() || line[0] == '#') continue;
            for (const std::string& text : literalsOf(line))
                if (namesOtherPlatform(text))
                    found.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " + text);
        }
    }
    EXPECT_GE(catalogues, 2) << "no catalogues under " << po;
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& text : found) all += "\n  " + text;
        return all;
    }();
}

TEST(ShownTextWordsTest, TheCheckCatchesEachWord)
{
    for (const char* text : { "Keeping Mac awake", "Dictation is off in macOS.", "iPhone", "No iCloud account.",
             "in System Settings", "en Ajustes del Sistema", "Menu bar", "from the menu bar", "la barra de menús",
             "trackpad taps", "a Live Activity", "Live Activities" })
        EXPECT_TRUE(namesOtherPlatform(text)) << text;
    for (const char* text : { "Keeping your computer awake", "the panel", "Machine", "macro", "your desktop’s settings",
             "Do Not Disturb", "No molestar" })
        EXPECT_FALSE(namesOtherPlatform(text)) << text;
}

// Literals that hold such a word but are never shown, with why.
const std::set<std::string>& notShown()
{
    static const std::set<std::string> literals {
        // The stored origin of a timer started on the other devices of a
        // synced stack, compared as data.
        "Mac",
        "iPhone",
        // A dish in the sentence reader's worked examples for the language
        // model, which Linux never asks.
        R"(\"mac and cheese ten\" gives Mac and cheese 10 minutes.\n)",
    };
    return literals;
}

TEST(ShownTextWordsTest, NoSourceLiteralNamesAnotherPlatform)
{
    namespace fs = std::filesystem;
    const fs::path root(BEXO_SOURCE_DIR);
    std::vector<std::string> found;
    int files = 0;
    for (const char* part : { "app", "core", "ui", "cli", "platform" }) {
        if (!fs::exists(root / part)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            // Tests hold the old words on purpose: the checks above.
            if (path.string().find("/tests/") != std::string::npos) continue;
            ++files;
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (line.find("#include") != std::string::npos) continue;
                for (const std::string& literal : literalsOf(line))
                    if (namesOtherPlatform(literal) && !notShown().contains(literal))
                        found.push_back(fs::relative(path, root).string() + ":" + std::to_string(number) + ": \""
                            + literal + "\"");
            }
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << root;
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& text : found) all += "\n  " + text;
        return all;
    }();
}

} // namespace
} // namespace bexo
