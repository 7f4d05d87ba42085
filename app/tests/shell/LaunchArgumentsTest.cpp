#include <gtest/gtest.h>

#include "app/shell/LaunchArguments.h"

using namespace bexo;
using W = ScreenshotWriter;

TEST(LaunchArguments, TheFirstMatchingRowPicksTheWriter)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<ScreenshotRequest> expected;
    };
    const Case cases[] = {
        { { "bexo" }, std::nullopt },
        { { "bexo", "-BexoShotDark", "-BexoParityShot" }, std::nullopt },
        { { "bexo", "-BexoPomodoroStopShot", "/tmp/a.png" }, ScreenshotRequest { W::pomodoroStop, "/tmp/a.png" } },
        { { "bexo", "-BexoShotDark", "-BexoPomodoroStopShot", "/tmp/a.png" },
            ScreenshotRequest { W::pomodoroStop, "/tmp/a.png", std::nullopt, true } },
        // The stop card wins over the journal, whatever their order.
        { { "bexo", "-BexoJournalShot", "/tmp/j", "-BexoPomodoroStopShot", "/tmp/a.png" },
            ScreenshotRequest { W::pomodoroStop, "/tmp/a.png" } },
        { { "bexo", "-BexoJournalShot", "/tmp/j", "-BexoShotDark" }, ScreenshotRequest { W::journal, "/tmp/j" } },
        { { "bexo", "-BexoJournalShot" }, ScreenshotRequest { W::journal, std::nullopt } },
        { { "bexo", "-BexoPopoverFitShot", "/tmp/p" }, ScreenshotRequest { W::popoverAll, "/tmp/p" } },
        { { "bexo", "-BexoPopoverFitShot", "/tmp/p", "es" }, ScreenshotRequest { W::popoverAll, "/tmp/p", "es" } },
        { { "bexo", "-BexoParityShot", "-BexoPopoverFitShot", "/tmp/p" },
            ScreenshotRequest { W::popoverParity, "/tmp/p", "en" } },
        { { "bexo", "-BexoPopoverFitShot", "/tmp/p", "es", "-BexoLiveIdle" },
            ScreenshotRequest { W::popoverLiveIdle, "/tmp/p", "es" } },
        { { "bexo", "-BexoLiveEdit", "-BexoLiveIdle", "-BexoPopoverFitShot", "/tmp/p" },
            ScreenshotRequest { W::popoverLiveIdle, "/tmp/p", "en" } },
        { { "bexo", "-BexoLiveEdit", "-BexoPopoverFitShot", "/tmp/p" },
            ScreenshotRequest { W::popoverLiveEdit, "/tmp/p", "en" } },
        // The element after the value is the language, even when it is a flag.
        { { "bexo", "-BexoPopoverFitShot", "/tmp/p", "-BexoParityShot" },
            ScreenshotRequest { W::popoverParity, "/tmp/p", "-BexoParityShot" } },
        // The first occurrence gives the value.
        { { "bexo", "-BexoPopoverFitShot", "/a", "-BexoPopoverFitShot", "/b" },
            ScreenshotRequest { W::popoverAll, "/a", "-BexoPopoverFitShot" } },
        { { "bexo", "-BexoPopoverFitShot" }, ScreenshotRequest { W::popoverAll, std::nullopt } },
        // Flags match whole arguments only.
        { { "bexo", "-BexoJournalShot=/tmp/j", "--BexoPopoverFitShot" }, std::nullopt },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaunchArguments::screenshot(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(LaunchArguments::isScreenshotRun(c.arguments), c.expected.has_value());
    }
}
