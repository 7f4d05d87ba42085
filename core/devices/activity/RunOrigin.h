#pragma once
// The origin text of a run: on which device it began. An absent origin
// means the device that holds the run, or an unknown one.

#include <optional>
#include <string>

#include "core/devices/activity/ActivitySnapshot.h"
#include "core/journal/JournalEnumerations.h"

namespace bexo {

struct RunOrigin {
    RunOrigin() = delete;

    static constexpr const char* computer = "mac";
    static constexpr const char* companion = "iphone";

    // Compared exactly: any other text, "computer" included, is the fallback.
    static JournalDevice journalDevice(const std::optional<std::string>& origin, JournalDevice fallback)
    {
        if (origin == computer) return JournalDevice::computer;
        if (origin == companion) return JournalDevice::companion;
        return fallback;
    }

    static ActivityOrigin activity(const std::optional<std::string>& origin)
    {
        return origin == computer ? ActivityOrigin::computer : ActivityOrigin::companion;
    }
};

} // namespace bexo
