#include <gtest/gtest.h>

#include "app/shell/LaunchArguments.h"

using namespace bexo;

TEST(LaunchArguments, AnyOfTheThreeMainFlagsMakesAScreenshotRun)
{
    struct Case {
        std::vector<std::string> arguments;
        bool screenshot;
    };
    const Case cases[] = {
        { { "bexo" }, false },
        { {}, false },
        { { "bexo", "-BexoPomodoroStopShot" }, true },
        { { "bexo", "-BexoJournalShot", "/tmp/j" }, true },
        { { "bexo", "/tmp/p", "-BexoPopoverFitShot" }, true },
        // The secondary flags alone start the app normally.
        { { "bexo", "-BexoShotDark", "-BexoParityShot", "-BexoLiveIdle", "-BexoLiveEdit" }, false },
        // Whole arguments only.
        { { "bexo", "-BexoJournalShot=/tmp/j", "--BexoPopoverFitShot", "-bexojournalshot" }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchArguments::isScreenshotRun(c.arguments), c.screenshot)
            << ::testing::PrintToString(c.arguments);
}
