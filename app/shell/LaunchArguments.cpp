/*
 * Scans the arguments until one equals a screenshot flag; "-BexoJournalShot=1" does not count, and
 * an empty list gives false.
 */
#include "app/shell/LaunchArguments.h"

#include <algorithm>

namespace bexo {

bool LaunchArguments::isScreenshotRun(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument == pomodoroStopShot || argument == journalShot || argument == popoverFitShot;
    });
}

} // namespace bexo
