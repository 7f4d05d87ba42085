#include "core/copy/BexoCopy.h"

#include <mutex>

#include "core/copy/CoreCopyTables.h"

namespace bexo {

void BexoCopy::installTables()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::english, coreCopyTable(TextLanguage::english), true);
        TextTables::add(TextLanguage::spanish, coreCopyTable(TextLanguage::spanish), true);
        TextTables::add(TextLanguage::spanish, designCopyTable(TextLanguage::spanish));
    });
}

std::optional<TextLanguage> BexoCopy::carriedLanguage(std::string_view code)
{
    if (code == "en") return TextLanguage::english;
    if (code == "es") return TextLanguage::spanish;
    return std::nullopt;
}

std::string BexoCopy::line(std::string_view key)
{
    installTables();
    if (auto found = TextTables::find(key, TextTables::currentLanguage(), TextTables::Kind::core)) return *found;
    return std::string(key);
}

std::optional<std::string> BexoCopy::line(std::string_view key, std::string_view language)
{
    installTables();
    auto carried = carriedLanguage(language);
    if (!carried) return std::nullopt;
    auto found = TextTables::find(key, *carried, TextTables::Kind::core);
    if (!found || *found == missing) return std::nullopt;
    return found;
}

}  // namespace bexo
