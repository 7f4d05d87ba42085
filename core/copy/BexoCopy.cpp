#include "core/copy/BexoCopy.h"

namespace bexo {

void BexoCopy::installTables()
{
    // The text registry seeds itself with the core's tables on first use.
    TextTables::currentLanguage();
}

std::optional<TextLanguage> BexoCopy::carriedLanguage(std::string_view code)
{
    if (code == "en") return TextLanguage::english;
    if (code == "es") return TextLanguage::spanish;
    return std::nullopt;
}

std::string BexoCopy::line(std::string_view key)
{
    if (auto found = TextTables::find(key, TextTables::currentLanguage(), TextTables::Kind::core)) return *found;
    return std::string(key);
}

std::optional<std::string> BexoCopy::line(std::string_view key, std::string_view language)
{
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    auto found = TextTables::find(key, *carried, TextTables::Kind::core);
    if (!found || *found == missing) return std::nullopt;
    return found;
}

} // namespace bexo
