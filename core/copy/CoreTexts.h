#pragma once
// Translates the texts the core owns (the mascot's lines, the journal's
// labels and lines, the water praise), keyed by their English wording in the
// catalogue. CoreTexts does not decide the user's language: `line(key)` uses
// the process language, `line(key, code)` the language its caller names.

#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct CoreTexts {
    CoreTexts() = delete;

    // The default a missing entry is told apart by; a translation that reads
    // exactly this counts as missing.
    static constexpr std::string_view missing = "MISSING";

    // The key in the process language, else the key itself (placeholders
    // untouched).
    static std::string line(std::string_view key);

    // The key in exactly `language` ("en", "es"); none when the app carries
    // no such language (a region code such as "en-GB" included) or the
    // catalogue lacks the key.
    static std::optional<std::string> line(std::string_view key, std::string_view language);
    static std::optional<std::string> line(TextInContext key, std::string_view language);

    // The language a code names, when the app carries it.
    static std::optional<TextLanguage> carriedLanguage(std::string_view code);
};

} // namespace bexo
