#pragma once
// What the app says, once, when its settings file could not be read and was
// kept aside: that it started on its defaults, and where the copy is.

#include <string>

namespace bexo {

struct DamagedSettingsNotice {
    DamagedSettingsNotice() = delete;

    static std::string title();
    // `copy` is the path the damaged file was moved to.
    static std::string detail(const std::string& copy);
    // The notification's text: what happened and where the copy is.
    static std::string notice(const std::string& copy);
};

} // namespace bexo
