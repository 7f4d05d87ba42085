#include "core/text/TextLookup.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "core/copy/CoreCopyTables.h"

namespace bexo {

namespace {

struct Registry {
    // The core's own tables are there from the first lookup, below anything
    // added later.
    Registry()
    {
        core[0].push_back(coreCopyTable(TextLanguage::english));
        core[1].push_back(coreCopyTable(TextLanguage::spanish));
        app[1].push_back(designCopyTable(TextLanguage::spanish));
    }

    std::mutex mutex;
    std::vector<TextTables::Table> app[2];
    std::vector<TextTables::Table> core[2];
    TextLanguage current = languageFromEnvironment();
};

Registry& registry()
{
    static Registry r;
    return r;
}

std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

int slot(TextLanguage language)
{
    return language == TextLanguage::spanish ? 1 : 0;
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

void TextTables::add(TextLanguage language, const Table& table, bool core)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    (core ? r.core : r.app)[slot(language)].push_back(table);
}

TextLanguage TextTables::currentLanguage()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.current;
}

void TextTables::setCurrentLanguage(TextLanguage language)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.current = language;
}

std::string TextTables::lookup(std::string_view english, TextLanguage language)
{
    if (auto found = find(english, language, Kind::any)) return *found;
    return std::string(english);
}

std::optional<std::string> TextTables::find(std::string_view english, TextLanguage language, Kind kind)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const std::string key(english);
    std::vector<const std::vector<Table>*> order;
    if (kind != Kind::core) order.push_back(&r.app[slot(language)]);
    if (kind != Kind::app) order.push_back(&r.core[slot(language)]);
    for (const auto* tables : order) {
        for (auto it = tables->rbegin(); it != tables->rend(); ++it)
            if (auto found = it->find(key); found != it->end()) return found->second;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> TextTables::entries(TextLanguage language)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto* tables : { &r.app[slot(language)], &r.core[slot(language)] })
        for (const Table& table : *tables)
            for (const auto& entry : table) all.push_back(entry);
    return all;
}

} // namespace bexo
