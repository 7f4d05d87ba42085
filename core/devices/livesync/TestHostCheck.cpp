/*
 * Looks for signs of a test host, first among the environment's keys, then inside each argument.
 */
#include "core/devices/livesync/TestHostCheck.h"

namespace bexo {

bool TestHostCheck::isTestProcess(
    const std::map<std::string, std::string>& environment, const std::vector<std::string>& arguments)
{
    if (environment.contains("XCTestConfigurationFilePath") || environment.contains("XCTestBundlePath")) return true;
    // The search is case-sensitive, hence the two spellings.
    for (const std::string& argument : arguments)
        if (argument.find("xctest") != std::string::npos || argument.find("XCTest") != std::string::npos) return true;
    return false;
}

} // namespace bexo
