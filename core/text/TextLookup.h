#pragma once
// User texts are looked up by their English text. Tables register themselves
// per language; a text missing from the current language's tables falls back
// to the core's own table, then to the English text itself. Adding a table
// never touches a caller.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bexo {

enum class TextLanguage { english, spanish };

// Spanish when the first set of LANGUAGE, LC_ALL, LC_MESSAGES, LANG begins
// with "es" (LANGUAGE lists several: its first entry counts, also when the
// locale is C).
TextLanguage languageFromEnvironment();
// The same rule on given values, for tests.
TextLanguage languageFrom(
    std::string_view language, std::string_view lcAll, std::string_view lcMessages, std::string_view lang);
// "es..." in any case is Spanish; everything else English.
TextLanguage languageFromCode(std::string_view code);
// "en" or "es".
std::string_view languageCode(TextLanguage language);

class TextTables {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Tables added later win over earlier ones for the same English key; the
    // `core` table is the last resort before the key itself.
    static void add(TextLanguage language, const Table& table, bool core = false);

    static TextLanguage currentLanguage();
    static void setCurrentLanguage(TextLanguage language);

    // The text in `language`; the English key when no table has it.
    static std::string lookup(std::string_view english, TextLanguage language);

    enum class Kind { any, app, core };
    // The text in `language` from tables of that kind (app tables before core
    // ones for `any`), or none when no such table has the key.
    static std::optional<std::string> find(std::string_view english, TextLanguage language, Kind kind = Kind::any);

    // Every English key with its text in `language`, from every table added
    // so far (a key listed once per table that has it), for checks over all
    // texts.
    static std::vector<std::pair<std::string, std::string>> entries(TextLanguage language);
};

// The text in the current language.
inline std::string localized(std::string_view english)
{
    return TextTables::lookup(english, TextTables::currentLanguage());
}

} // namespace bexo
