/*
 * Looks up the client's own texts in the shared text tables.
 */
#include "cli/ClientTexts.h"

namespace bexo::cli {

std::string ClientTexts::say(std::string_view english, TextLanguage language)
{
    return TextTables::lookup(english, language);
}

} // namespace bexo::cli
