#pragma once
// What keep-awake tells the user when the desktop cannot do what was
// chosen, in the current language.

#include <string>

namespace bexo {

struct KeepAwakeNotices {
    KeepAwakeNotices() = delete;

    // No inhibitor on this desktop answered a hold.
    static std::string unavailable();
};

} // namespace bexo
