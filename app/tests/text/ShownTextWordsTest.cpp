// Every text the app shows names this desktop's things, never another
// platform's: no Mac, macOS, iPhone, iCloud, System Settings, menu bar,
// trackpad or Live Activity, in English or Spanish. Checked over every text
// table as registered at run time, and over the string literals of the
// sources, where texts without a table entry live.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/alerts/AlertTexts.h"
#include "app/cards/CardTexts.h"
#include "app/controls/ToggleRowValue.h"
#include "app/dictation/VoiceListenGate.h"
#include "app/intents/IntentTexts.h"
#include "app/keepawake/KeepAwakeWords.h"
#include "app/notch/NotchTexts.h"
#include "app/onboarding/MacOnbText.h"
#include "app/onboarding/WhatsNewContent.h"
#include "app/pill/SoftPillTexts.h"
#include "app/popover/HomeTexts.h"
#include "app/popover/PopoverTexts.h"
#include "app/reminders/ReminderTexts.h"
#include "app/services/LoginItemStore.h"
#include "app/settings/DetailPageTexts.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/SettingsTexts.h"
#include "app/statusbar/StatusBarText.h"
#include "app/text/MacText.h"
#include "core/journal/JournalText.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {
namespace {

// The other platform's words; "Mac" as a word of its own only ("Machine",
// "macro" pass).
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

// Every table registers itself on first use: ask each once.
void registerEveryTable()
{
    registerCoreTextTables();
    JournalText::registerTexts();
    AlertTexts::install();
    NotchTexts::install();
    IntentTexts::registerTexts();
    KeepAwakeWords::registerTexts();
    StatusBarText::registerTexts();
    registerDetailPageTexts();
    registerSettingsRowTexts();
    (void)settingsText("");
    (void)popoverText("");
    (void)homeText("");
    (void)cardText("");
    (void)pillText("");
    (void)reminderText("");
    (void)ToggleRowValue::spoken(true);
    (void)WhatsNewContent::eyebrow();
    (void)LoginItemStore::approvalWarning();
    (void)VoiceListenGate::message({ VoiceBlock::Kind::denied, true, true });
}

TEST(ShownTextWordsTest, NoTextTableNamesAnotherPlatform)
{
    registerEveryTable();
    std::vector<std::string> found;
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish })
        for (const auto& [english, shown] : TextTables::entries(language)) {
            // The key is the English text shown where English has no entry.
            if (namesOtherPlatform(english)) found.push_back("key: " + english);
            if (namesOtherPlatform(shown)) found.push_back(std::string(languageCode(language)) + ": " + shown);
        }
    // The app's own tables outside the registry.
    for (const auto& [english, spanish] : MacText::spanish())
        if (namesOtherPlatform(english) || namesOtherPlatform(spanish)) found.push_back(english + " / " + spanish);
    for (const auto& [english, spanish] : MacOnbText::pairs())
        if (namesOtherPlatform(english) || namesOtherPlatform(spanish)) found.push_back(english + " / " + spanish);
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
