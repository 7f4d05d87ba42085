#include "cli/ClientTexts.h"

#include <mutex>

namespace bexo::cli {

namespace {

void registerTexts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { std::string(ClientTexts::notRunning),
                    "Bexo no está en marcha. Ábrelo desde el menú de aplicaciones o ejecuta bexo sin ninguna orden." },
                { std::string(ClientTexts::noAnswer), "Bexo está en marcha, pero no ha respondido en 5 segundos." },
            });
    });
}

} // namespace

std::string ClientTexts::say(std::string_view english, TextLanguage language)
{
    registerTexts();
    return TextTables::lookup(english, language);
}

} // namespace bexo::cli
