/*
 * Passes made-up environments and argument lists to the test-host check, so the verdict does not
 * depend on the process that really runs the tests.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/TestHostCheck.h"

using namespace bexo;

TEST(TestHostCheck, TellsATestHostFromItsEnvironmentAndArguments)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> arguments;
        bool expected;
    };
    // A variable counts by its presence, even with an empty value. Matching is case-sensitive, so
    // XCTEST and XCTESTBUNDLEPATH are not recognised.
    const Case cases[] = {
        { {}, {}, false },
        { { { "XCTestBundlePath", "" } }, {}, true },
        { { { "XCTestConfigurationFilePath", "/tmp/x" } }, { "/usr/bin/bexo" }, true },
        { {}, { "/usr/bin/bexo", "/tmp/Bundle.xctest" }, true },
        { {}, { "/usr/bin/bexo", "--runner=XCTest" }, true },
        { {}, { "/usr/bin/bexo", "XCTEST" }, false },
        { { { "XCTESTBUNDLEPATH", "x" } }, { "/usr/bin/bexo", "-BexoJournalShot" }, false },
    };
    for (const Case& c : cases) EXPECT_EQ(TestHostCheck::isTestProcess(c.environment, c.arguments), c.expected);
}
