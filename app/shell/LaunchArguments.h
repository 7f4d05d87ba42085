#pragma once
// Whether a launch is a screenshot run. Flags match whole arguments; the
// program path is the first argument. Which writer runs, and with what, is
// the screenshot harness's reading of the same arguments.

#include <string>
#include <string_view>
#include <vector>

namespace bexo {

struct LaunchArguments {
    LaunchArguments() = delete;

    static constexpr std::string_view pomodoroStopShot = "-BexoPomodoroStopShot";
    static constexpr std::string_view journalShot = "-BexoJournalShot";
    static constexpr std::string_view popoverFitShot = "-BexoPopoverFitShot";

    // Whether any of the three main screenshot flags is present.
    static bool isScreenshotRun(const std::vector<std::string>& arguments);
};

} // namespace bexo
