#pragma once
// The core's own user texts (the timer's status and phase words), looked up
// by their English text in the catalogue like every other text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

// The text in the current language (the English text when the catalogue
// lacks it).
std::string coreText(std::string_view english);

// Fills "%lld" (integers) and "%@" (texts) in order of appearance; "%1$@"
// style positions pick an argument by number, so a translation may reorder
// them. A placeholder without a value is left as it stands.
std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string> values);

// The plural form for `count` in the current language with its "%lld"
// filled: "1 minute", "5 minutes", "1 minuto".
std::string localizedCount(std::string_view singular, std::string_view plural, std::int64_t count);

} // namespace bexo
