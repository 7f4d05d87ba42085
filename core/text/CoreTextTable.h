#pragma once
// The core's own user texts, keyed by their English text. The tables are
// registered with TextTables on first use, so a caller only names the
// English text and a new language needs no change at the call sites.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

// Registers the core's tables once (safe to call from anywhere, any number
// of times).
void registerCoreTextTables();

// The text in the current language, from the core's tables only (the
// English text when they lack it).
std::string coreText(std::string_view english);

// Fills "%lld" (integers) and "%@" (texts) in order of appearance; "%1$@"
// style positions pick an argument by number, so a translation may reorder
// them. A placeholder without a value is left as it stands.
std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string> values);

} // namespace bexo
