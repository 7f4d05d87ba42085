#pragma once
// Translates the texts the core owns (the mascot's lines, the journal's
// labels and lines, the water praise), keyed by their English wording. The
// core carries an English and a Spanish table; other core texts join them
// through TextTables::add(..., core = true). BexoCopy does not decide the
// user's language: `line(key)` uses the process language, `line(key, code)`
// the language its caller names.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct BexoCopy {
    BexoCopy() = delete;

    // The default a missing entry is told apart by; a translation that reads
    // exactly this counts as missing.
    static constexpr std::string_view missing = "MISSING";

    // The key in the process language's core table, else the key itself
    // (placeholders untouched).
    static std::string line(std::string_view key);

    // The key in the core table of exactly `language` ("en", "es"); none when
    // the core carries no such language (a region code such as "en-GB"
    // included) or its table lacks the key.
    static std::optional<std::string> line(std::string_view key, std::string_view language);

    // The language a code names, when the core carries a table for it.
    static std::optional<TextLanguage> carriedLanguage(std::string_view code);

    // The core's tables are part of the text registry from its first use;
    // kept so callers can make that happen at a time of their choosing.
    static void installTables();
};

} // namespace bexo
