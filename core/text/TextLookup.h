#pragma once
// User texts are looked up by their English text in the gettext catalogue
// (po/<language>.po, compiled to share/locale/<language>/LC_MESSAGES/bexo.mo).
// English is the text itself; a text the catalogue lacks shows in English.
// The catalogue is read once, on first use; the language can be chosen per
// call, so tests and the command-line client switch it freely.
//
// Every text that is shown goes through one of the functions below with its
// English text written out where it is called, or is marked with
// `shownText(...)` where it is written down and looked up later: that is how
// xgettext finds the texts for po/bexo.pot (see po/CMakeLists.txt).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// An English text with the catalogue context that tells it apart from the
// same English words elsewhere ("Done" on the notch is not the card's "Done").
struct TextInContext {
    std::string_view context;
    std::string_view english;
};

// For xgettext: `inContext("notch", "Done")` is the entry with msgctxt "notch".
constexpr TextInContext inContext(std::string_view context, std::string_view english)
{
    return { context, english };
}

// Marks a text for the catalogue where it is written down (a constant, a
// table row) and looked up by its English text later. It changes nothing:
// the literal stays a literal, for whatever it initialises.
template <std::size_t N> constexpr const char (&shownText(const char (&english)[N]))[N]
{
    return english;
}

class TextTables {
public:
    static TextLanguage currentLanguage();
    static void setCurrentLanguage(TextLanguage language);

    // The text in `language`; the English text when the catalogue lacks it.
    static std::string lookup(std::string_view english, TextLanguage language);
    // The entry of that context, else the same English text without one,
    // else the English text.
    static std::string lookup(TextInContext text, TextLanguage language);
    // The form for `count` by the language's plural rule: English takes
    // `singular` for 1 and `plural` otherwise; a catalogue gives its own
    // forms (placeholders are left for the caller to fill).
    static std::string lookupPlural(
        std::string_view singular, std::string_view plural, std::int64_t count, TextLanguage language);

    // The text in `language` when the catalogue holds the English text (for
    // English: the text itself), or none when it does not.
    static std::optional<std::string> find(std::string_view english, TextLanguage language);
    static std::optional<std::string> find(TextInContext text, TextLanguage language);

    // The folder the catalogues are read from: $BEXO_LOCALEDIR when set;
    // the installed share/locale when this program runs from the installed
    // prefix; otherwise the build tree's own locale folder.
    static std::filesystem::path folder();
};

// The text in the current language.
inline std::string localized(std::string_view english)
{
    return TextTables::lookup(english, TextTables::currentLanguage());
}

inline std::string localized(TextInContext text)
{
    return TextTables::lookup(text, TextTables::currentLanguage());
}

// The plural form for `count` in the current language (placeholders unfilled).
inline std::string localizedPlural(std::string_view singular, std::string_view plural, std::int64_t count)
{
    return TextTables::lookupPlural(singular, plural, count, TextTables::currentLanguage());
}

} // namespace bexo
