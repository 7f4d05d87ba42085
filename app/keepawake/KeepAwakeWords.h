#pragma once
// The words of keep-awake: the length of a timed mode and the title of each
// mode, in the current language. One hour reads "1 hour", never "1 hours".

#include <string>

#include "app/keepawake/KeepAwakeMode.h"

namespace bexo {

struct KeepAwakeWords {
    KeepAwakeWords() = delete;

    // A whole number of minutes (negative counts as 0). Not spoken: "45 min",
    // "2 hours", "1h 30m"; spoken: "45 minutes", "2 hours", "1 hour 30 minutes".
    static std::string phrase(int minutes, bool spoken);

    // "Off", "Until I turn it off", "For " + the phrase, "While this timer
    // runs", "During a Pomodoro".
    static std::string title(KeepAwakeMode mode, int minutes);

    // Registers the Spanish texts once.
    static void registerTexts();
};

} // namespace bexo
