#pragma once
// What the user is told, once, when a timer ends and there is nowhere to
// play its sound: the alarm would be silent without a word otherwise.

#include <string>

namespace bexo {

struct SoundOutputNotice {
    SoundOutputNotice() = delete;

    // In the current language.
    static std::string title();
    static std::string detail();
};

} // namespace bexo
