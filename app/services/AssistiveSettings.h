#pragma once
// The desktop's assistive settings the model reads: reduced motion and a
// running screen reader. The Linux shell installs a reader over the desktop
// portal and the accessibility bus; without one every setting reads off.

#include <functional>

namespace bexo {

struct AssistiveSettings {
    bool reduceMotion = false;
    bool screenReader = false;
    bool switchControl = false; // no such desktop setting here

    bool operator==(const AssistiveSettings&) const = default;

    static AssistiveSettings current()
    {
        const auto& read = reader();
        return read ? read() : AssistiveSettings {};
    }
    static std::function<AssistiveSettings()>& reader()
    {
        static std::function<AssistiveSettings()> installed;
        return installed;
    }
};

} // namespace bexo
