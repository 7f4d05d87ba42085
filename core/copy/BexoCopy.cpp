/*
 * Looks up texts either in the process language or in one the caller names. A named language must
 * first pass carriedLanguage, so an unknown code ends the lookup before the tables are read.
 */
#include "core/copy/BexoCopy.h"

namespace bexo {

namespace {

// Folds an entry holding the marker text into "none", so callers have one failure case to handle.
std::optional<std::string> unlessMissing(std::optional<std::string> found)
{
    if (!found || *found == BexoCopy::missing) return std::nullopt;
    return found;
}

} // namespace

std::optional<TextLanguage> BexoCopy::carriedLanguage(std::string_view code)
{
    if (code == "en") return TextLanguage::english;
    if (code == "es") return TextLanguage::spanish;
    return std::nullopt;
}

std::string BexoCopy::line(std::string_view key)
{
    return localized(key);
}

std::optional<std::string> BexoCopy::line(std::string_view key, std::string_view language)
{
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    return unlessMissing(TextTables::find(key, *carried));
}

std::optional<std::string> BexoCopy::line(TextInContext key, std::string_view language)
{
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    return unlessMissing(TextTables::find(key, *carried));
}

} // namespace bexo
