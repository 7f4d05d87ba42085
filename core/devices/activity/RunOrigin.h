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

    static constexpr const char* mac = "mac";
    static constexpr const char* iPhone = "iphone";

    // Compared exactly: any other text, "Mac" included, is the fallback.
    static JournalDevice journalDevice(const std::optional<std::string>& origin, JournalDevice fallback)
    {
        if (origin == mac) return JournalDevice::mac;
        if (origin == iPhone) return JournalDevice::iphone;
        return fallback;
    }

    static ActivityOrigin activity(const std::optional<std::string>& origin)
    {
        return origin == mac ? ActivityOrigin::mac : ActivityOrigin::iPhone;
    }
};

} // namespace bexo
