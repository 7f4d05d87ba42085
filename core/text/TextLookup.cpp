#include "core/text/TextLookup.h"

#include <boost/locale/gnu_gettext.hpp>
#include <boost/locale/message.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <locale>
#include <system_error>

namespace bexo {

namespace {

constexpr const char* kDomain = "bexo";

std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

using Messages = boost::locale::message_format<char>;

// One catalogue per language other than English, read on first use. A
// missing or unreadable file leaves the language without entries, so its
// texts show in English.
class Catalogue {
public:
    explicit Catalogue(std::string language)
    {
        boost::locale::gnu_gettext::messages_info info;
        info.language = std::move(language);
        info.encoding = "UTF-8";
        info.paths.push_back(TextTables::folder().string());
        info.domains.push_back(boost::locale::gnu_gettext::messages_info::domain(kDomain));
        try {
            locale = std::locale(std::locale::classic(), boost::locale::gnu_gettext::create_messages_facet<char>(info));
            messages = &std::use_facet<Messages>(locale);
        } catch (const std::exception&) {
            // A damaged catalogue: the English texts serve.
            messages = nullptr;
        }
    }

    // The translation, or null when the catalogue has none. The empty text
    // is the catalogue's header, never a translation.
    const char* get(const char* context, const char* english) const
    {
        return messages && *english ? messages->get(0, context, english) : nullptr;
    }

    const char* get(const char* context, const char* singular, std::int64_t count) const
    {
        if (!messages || !*singular) return nullptr;
        const auto n = static_cast<int>(
            std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        return messages->get(0, context, singular, n);
    }

private:
    // The locale owns the facet; it is only ever used here, never imbued.
    std::locale locale;
    const Messages* messages = nullptr;
};

const Catalogue& spanish()
{
    static const Catalogue catalogue("es");
    return catalogue;
}

std::atomic<TextLanguage>& current()
{
    static std::atomic<TextLanguage> language { languageFromEnvironment() };
    return language;
}

std::optional<std::string> found(const char* text)
{
    if (!text || !*text) return std::nullopt;
    return std::string(text);
}

} // namespace

TextLanguage languageFromCode(std::string_view code)
{
    // Any case: "ES", "es-MX", "Es_es.UTF-8".
    const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    return code.size() >= 2 && lower(code[0]) == 'e' && lower(code[1]) == 's' ? TextLanguage::spanish
                                                                             : TextLanguage::english;
}

std::string_view languageCode(TextLanguage language)
{
    return language == TextLanguage::spanish ? "es" : "en";
}

TextLanguage languageFrom(
    std::string_view language, std::string_view lcAll, std::string_view lcMessages, std::string_view lang)
{
    // LANGUAGE, the user's ordered list of languages, comes first; then the
    // locale variables in their usual precedence.
    if (!language.empty()) return languageFromCode(language.substr(0, language.find(':')));
    std::string_view locale = !lcAll.empty() ? lcAll : (!lcMessages.empty() ? lcMessages : lang);
    return languageFromCode(locale);
}

TextLanguage languageFromEnvironment()
{
    return languageFrom(env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

TextLanguage TextTables::currentLanguage()
{
    return current().load();
}

void TextTables::setCurrentLanguage(TextLanguage language)
{
    current().store(language);
}

std::optional<std::string> TextTables::find(std::string_view english, TextLanguage language)
{
    const std::string key(english);
    const auto translated = found(spanish().get(nullptr, key.c_str()));
    if (language == TextLanguage::spanish || !translated) return translated;
    return key;
}

std::optional<std::string> TextTables::find(TextInContext text, TextLanguage language)
{
    const std::string context(text.context);
    const std::string key(text.english);
    auto translated = found(spanish().get(context.c_str(), key.c_str()));
    if (!translated) translated = found(spanish().get(nullptr, key.c_str()));
    if (language == TextLanguage::spanish || !translated) return translated;
    return key;
}

std::string TextTables::lookup(std::string_view english, TextLanguage language)
{
    if (language == TextLanguage::english) return std::string(english);
    return find(english, language).value_or(std::string(english));
}

std::string TextTables::lookup(TextInContext text, TextLanguage language)
{
    if (language == TextLanguage::english) return std::string(text.english);
    return find(text, language).value_or(std::string(text.english));
}

std::string TextTables::lookupPlural(
    std::string_view singular, std::string_view plural, std::int64_t count, TextLanguage language)
{
    if (language == TextLanguage::spanish) {
        const std::string key(singular);
        if (auto translated = found(spanish().get(nullptr, key.c_str(), count))) return *translated;
    }
    return std::string(count == 1 ? singular : plural);
}

std::filesystem::path TextTables::folder()
{
    if (auto fromEnvironment = env("BEXO_LOCALEDIR"); !fromEnvironment.empty()) return fromEnvironment;
    // An installed program reads the installed catalogues; one run from its
    // build tree reads the ones that build compiled, even when an older
    // install sits in the prefix.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path prefix = BEXO_INSTALL_PREFIX;
    if (!error) {
        const auto relative = program.lexically_relative(prefix);
        if (!relative.empty() && *relative.begin() != "..") return BEXO_INSTALLED_LOCALEDIR;
    }
    return BEXO_BUILD_LOCALEDIR;
}

} // namespace bexo
