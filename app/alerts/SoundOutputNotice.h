#pragma once
// What the user is told, once, when a timer ends and there is nowhere to
// play its sound: the alarm would be silent without a word otherwise.

#include <string>

namespace bexo {

struct SoundOutputNotice {
    SoundOutputNotice() = delete;

    // In the current language. `missingReason` (the app's own sounds did
    // not load, and why) turns the words from the desktop to the app.
    static std::string title(const std::string& missingReason = {});
    static std::string detail(const std::string& missingReason = {});
};

} // namespace bexo
