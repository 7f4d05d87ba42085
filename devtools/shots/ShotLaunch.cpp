/*
 * Reads the screenshot flags out of the argument list. ShotLaunch::from tests the flags in a fixed
 * order and fetches each one's operands by position, and isScreenshotLaunch merely asks whether it
 * found a mode.
 */
#include "devtools/shots/ShotLaunch.h"

#include <algorithm>

namespace bexo {

namespace {

using Arguments = std::vector<std::string>;

bool contains(const Arguments& arguments, const char* flag)
{
    return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
}

// The element `offset` places after the flag's first occurrence.
std::optional<std::string> after(const Arguments& arguments, const char* flag, std::size_t offset)
{
    auto at = std::find(arguments.begin(), arguments.end(), flag);
    if (at == arguments.end()) return std::nullopt;
    // With the flag at index 3 of five elements, offset 1 reads index 4, while offset 2 gives 5
    // and so nothing.
    const auto index = static_cast<std::size_t>(at - arguments.begin()) + offset;
    if (index >= arguments.size()) return std::nullopt;
    return arguments[index];
}

} // namespace

std::optional<ShotLaunch> ShotLaunch::from(const Arguments& arguments)
{
    ShotLaunch launch;
    if (contains(arguments, "-BexoPomodoroStopShot")) {
        launch.mode = ShotMode::pomodoroStop;
        launch.value = after(arguments, "-BexoPomodoroStopShot", 1);
        launch.dark = contains(arguments, "-BexoShotDark");
        return launch;
    }
    if (contains(arguments, "-BexoJournalShot")) {
        launch.mode = ShotMode::journal;
        launch.value = after(arguments, "-BexoJournalShot", 1);
        return launch;
    }
    // The parity and live flags only refine this one; given alone they leave the start a normal
    // one. If several are present, the first match below wins.
    if (!contains(arguments, "-BexoPopoverFitShot")) return std::nullopt;
    launch.value = after(arguments, "-BexoPopoverFitShot", 1);
    if (launch.value) launch.language = after(arguments, "-BexoPopoverFitShot", 2);
    if (contains(arguments, "-BexoParityShot"))
        launch.mode = ShotMode::parity;
    else if (contains(arguments, "-BexoLiveIdle"))
        launch.mode = ShotMode::liveIdle;
    else if (contains(arguments, "-BexoLiveEdit"))
        launch.mode = ShotMode::liveEdit;
    else
        launch.mode = ShotMode::popoverPages;
    return launch;
}

bool isScreenshotLaunch(const Arguments& arguments)
{
    // True even when the flag has no value, since the mode alone makes a launch.
    return ShotLaunch::from(arguments).has_value();
}

} // namespace bexo
