#pragma once
// What the `bexo` command itself says, in the language of the terminal that
// runs it: English keys, looked up in the catalogue.

#include <string>
#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo::cli {

struct ClientTexts {
    ClientTexts() = delete;

    static constexpr std::string_view notRunning
        = shownText("Bexo is not running. Start it from your applications menu, or run bexo without a command.");
    static constexpr std::string_view notStarted = shownText("Bexo could not be started.");
    static constexpr std::string_view noAnswer = shownText("Bexo is running but did not answer within 5 seconds.");

    // `english` in `language`.
    static std::string say(std::string_view english, TextLanguage language);
};

} // namespace bexo::cli
