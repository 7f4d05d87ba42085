// The Spanish catalogue as the app reads it: every entry of po/es.po comes
// back through the lookup, and no translation drops, adds or renames a
// placeholder ("%@", "%lld", "%d", "{n}"), which msgfmt checks only for the
// C formats.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/text/TextLookup.h"

namespace bexo {
namespace {

// One entry as it is being read. An empty id means none has been read yet, or the header; line is
// where the entry starts, 0 until known, and serves the failure messages.
struct PoEntry {
    std::optional<std::string> context;
    std::string id;
    std::optional<std::string> plural;
    std::vector<std::string> translations; // msgstr, or msgstr[0], msgstr[1], ...
    int line = 0;
};

// The text of one quoted .po string, its escapes read.
std::string unquoted(const std::string& quoted)
{
    std::string text;
    // From the first quote to the last, so the keyword before the text is skipped and escaped
    // quotes inside it are kept.
    const std::size_t open = quoted.find('"');
    const std::size_t close = quoted.rfind('"');
    for (std::size_t i = open + 1; i < close; ++i) {
        if (quoted[i] != '\\' || i + 1 >= close) {
            text += quoted[i];
            continue;
        }
        const char escaped = quoted[++i];
        // Only n and t stand for another character; the rest stand for themselves, which covers
        // the escaped quote and backslash.
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

// The entries of a .po file (the header left out).
std::vector<PoEntry> readCatalogue(const std::filesystem::path& path)
{
    std::vector<PoEntry> entries;
    std::ifstream in(path);
    std::string line;
    PoEntry entry;
    // The string that a continuation line is added to. It points into entry, so finish() clears it
    // along with the entry.
    std::string* last = nullptr;
    const auto finish = [&] {
        // The header's msgid is empty, so it is dropped here, and repeated blank lines add
        // nothing.
        if (!entry.id.empty()) entries.push_back(entry);
        entry = PoEntry {};
        last = nullptr;
    };
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) {
            finish();
        } else if (line[0] == '#') {
            continue;
        } else if (line[0] == '"') {
            // A long text may start as msgid "" and go on over the next lines, so an id is
            // complete only when the entry ends.
            if (last) *last += unquoted(line);
        } else if (line.rfind("msgctxt ", 0) == 0) {
            // A context opens an entry even without a blank line before it. An entry that starts
            // at msgid relies on that blank line.
            if (!entry.id.empty() || entry.plural) finish();
            entry.context = unquoted(line);
            last = &*entry.context;
            entry.line = number;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            entry.plural = unquoted(line);
            last = &*entry.plural;
        } else if (line.rfind("msgid ", 0) == 0) {
            entry.id = unquoted(line);
            last = &entry.id;
            if (!entry.line) entry.line = number;
        } else if (line.rfind("msgstr", 0) == 0) {
            // The prefix matches msgstr, msgstr[0] and msgstr[1] alike, so the forms are stored in
            // file order.
            entry.translations.push_back(unquoted(line));
            // Taken anew after each push, since growing the vector can move its strings.
            last = &entry.translations.back();
        }
    }
    // The file may end without a blank line, which would lose the last entry.
    finish();
    return entries;
}

// The placeholders of a text, positions ("%2$@") left out, in order.
std::vector<std::string> placeholders(const std::string& text)
{
    // %% comes first so that "%%d" is taken as a percent sign and a letter, not as %d. Group 1
    // holds the conversion without its position, so "%2$@" gives "%@".
    static const std::regex pattern(R"(%%|%(?:[0-9]+\$)?(lld|@|d)|\{[a-z]+\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        const std::string token = it->str();
        if (token == "%%") continue;
        found.push_back(token[0] == '{' ? token : "%" + (*it)[1].str());
    }
    // Sorted because a translation may reorder its placeholders; repeats stay, so their number is
    // compared too.
    std::sort(found.begin(), found.end());
    return found;
}

std::filesystem::path spanishCatalogue()
{
    return std::filesystem::path(BEXO_SOURCE_DIR) / "po" / "es.po";
}

TEST(Catalogue, EveryEntryComesBackThroughTheLookup)
{
    const auto entries = readCatalogue(spanishCatalogue());
    // A file that cannot be opened gives no entries, and the loop below would then pass without
    // checking anything.
    ASSERT_GT(entries.size(), 400u) << spanishCatalogue();
    for (const PoEntry& entry : entries) {
        ASSERT_FALSE(entry.translations.empty()) << "line " << entry.line;
        if (entry.plural) {
            ASSERT_EQ(entry.translations.size(), 2u) << entry.id;
            // A count of 1 must pick the first form and 5 the second.
            EXPECT_EQ(
                TextTables::lookupPlural(entry.id, *entry.plural, 1, TextLanguage::spanish), entry.translations[0])
                << entry.id;
            EXPECT_EQ(
                TextTables::lookupPlural(entry.id, *entry.plural, 5, TextLanguage::spanish), entry.translations[1])
                << entry.id;
        } else if (entry.context) {
            // The context is part of the key, so one English text can have a translation for each
            // context.
            EXPECT_EQ(
                TextTables::lookup(inContext(*entry.context, entry.id), TextLanguage::spanish), entry.translations[0])
                << *entry.context << " | " << entry.id;
        } else {
            EXPECT_EQ(TextTables::lookup(entry.id, TextLanguage::spanish), entry.translations[0]) << entry.id;
        }
    }
}

TEST(Catalogue, TranslationsKeepTheirPlaceholders)
{
    for (const PoEntry& entry : readCatalogue(spanishCatalogue())) {
        for (std::size_t form = 0; form < entry.translations.size(); ++form) {
            // The singular may leave its count out ("second" for 1); its plural keeps it.
            const std::string& english = entry.plural && form > 0 ? *entry.plural : entry.id;
            EXPECT_EQ(placeholders(entry.translations[form]), placeholders(english))
                << "line " << entry.line << ": " << english << " / " << entry.translations[form];
        }
    }
}

TEST(Catalogue, PlaceholdersAreReadAsTheFillerReadsThem)
{
    // The doubled percent sign yields nothing, and the result is in sorted order, not the order of
    // the text.
    EXPECT_EQ(placeholders("%2$@ de %1$lld, %d {n} 100%%"), (std::vector<std::string> { "%@", "%d", "%lld", "{n}" }));
    EXPECT_TRUE(placeholders("plain").empty());
}

} // namespace
} // namespace bexo
