/*
 * Serves the core's texts in the process language or in a language named by code. The named path
 * checks the code first and then searches that language's table, for plain keys and for keys with
 * context alike.
 */
#include "core/copy/CoreTexts.h"

namespace bexo {

namespace {

// An absent entry and one that reads exactly as the marker both come out as none.
std::optional<std::string> unlessMissing(std::optional<std::string> found)
{
    if (!found || *found == CoreTexts::missing) return std::nullopt;
    return found;
}

} // namespace

std::optional<TextLanguage> CoreTexts::carriedLanguage(std::string_view code)
{
    if (code == "en") return TextLanguage::english;
    if (code == "es") return TextLanguage::spanish;
    return std::nullopt;
}

std::string CoreTexts::line(std::string_view key)
{
    return localized(key);
}

std::optional<std::string> CoreTexts::line(std::string_view key, std::string_view language)
{
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    return unlessMissing(TextTables::find(key, *carried));
}

std::optional<std::string> CoreTexts::line(TextInContext key, std::string_view language)
{
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    return unlessMissing(TextTables::find(key, *carried));
}

} // namespace bexo
