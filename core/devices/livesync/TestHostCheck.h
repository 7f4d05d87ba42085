#pragma once
// Whether a process runs under a test host, told from its environment and
// its arguments. The app then keeps off the cloud: no remote registration,
// no device identifier read, no key-value sync. The caller reads the
// process (LinuxAppPlatform::isTestProcess): the core reads no environment.

#include <map>
#include <string>
#include <vector>

namespace bexo {

struct TestHostCheck {
    TestHostCheck() = delete;

    // Never reaches the network from the shared core.
    static constexpr bool allowsNetwork = false;

    // True when the environment holds "XCTestConfigurationFilePath" or
    // "XCTestBundlePath" (any value), or a launch argument contains "xctest"
    // or "XCTest". Computed on every call.
    static bool isTestProcess(
        const std::map<std::string, std::string>& environment, const std::vector<std::string>& arguments);
};

} // namespace bexo
