/*
 * Checks how a command line is turned into a screenshot launch. A table of argument lists goes
 * through both isScreenshotLaunch and ShotLaunch::from, which must agree on whether a mode was
 * asked for; where there is one, its value, language and dark flag are compared too. The later
 * tests cover the language a live probe draws in, and the checks on languages and paths, whose
 * refusals are printed and counted through a ShotOutput.
 */
#include <gtest/gtest.h>

#include "devtools/shots/ShotLaunch.h"

using namespace bexo;

TEST(ShotLaunch, ReadsTheModeValueLanguageAndDarkFlagFromTheWholeList)
{
    using Args = std::vector<std::string>;
    // Rows may leave off trailing members: a missing optional is then nullopt and dark is false.
    // These are still compared, so a row that names no language asserts that none was read.
    struct Case {
        Args arguments;
        std::optional<ShotMode> mode;
        std::optional<std::string> value;
        std::optional<std::string> language;
        bool dark = false;
    };
    // The order of the flags does not pick the mode. With -BexoLiveEdit before -BexoLiveIdle the
    // result is still liveIdle, and -BexoParityShot beats -BexoLiveIdle.
    const std::vector<Case> cases {
        { { "bexo" }, std::nullopt },
        // Flags match whole elements only.
        { { "bexo", "-BexoPopoverFitShotX", "/tmp" }, std::nullopt },
        { { "bexo", "-BexoShotDark" }, std::nullopt },
        { { "bexo", "-BexoPomodoroStopShot" }, ShotMode::pomodoroStop, std::nullopt },
        { { "bexo", "-BexoShotDark", "-BexoPomodoroStopShot", "/a/card.png" }, ShotMode::pomodoroStop, "/a/card.png",
            std::nullopt, true },
        // The stop card wins over the journal, the journal over the page set.
        { { "bexo", "-BexoPomodoroStopShot", "c.png", "-BexoJournalShot", "d" }, ShotMode::pomodoroStop, "c.png" },
        { { "bexo", "-BexoPopoverFitShot", "p", "-BexoJournalShot", "d" }, ShotMode::journal, "d" },
        { { "bexo", "-BexoJournalShot" }, ShotMode::journal, std::nullopt },
        { { "bexo", "-BexoPopoverFitShot", "out" }, ShotMode::popoverPages, "out", std::nullopt },
        { { "bexo", "-BexoPopoverFitShot", "out", "es" }, ShotMode::popoverPages, "out", "es" },
        // The first occurrence gives the value.
        { { "bexo", "-BexoPopoverFitShot", "a", "en", "-BexoPopoverFitShot", "b" }, ShotMode::popoverPages, "a", "en" },
        { { "bexo", "-BexoPopoverFitShot" }, ShotMode::popoverPages, std::nullopt, std::nullopt },
        // A flag straight after the value is the language as well as the mode.
        { { "bexo", "-BexoPopoverFitShot", "out", "-BexoParityShot" }, ShotMode::parity, "out", "-BexoParityShot" },
        { { "bexo", "-BexoLiveEdit", "-BexoLiveIdle", "-BexoPopoverFitShot", "o", "es" }, ShotMode::liveIdle, "o",
            "es" },
        { { "bexo", "-BexoPopoverFitShot", "o", "es", "-BexoLiveEdit" }, ShotMode::liveEdit, "o", "es" },
        { { "bexo", "-BexoParityShot", "-BexoLiveIdle", "-BexoPopoverFitShot", "o" }, ShotMode::parity, "o" },
        // The dark flag only counts for the stop card.
        { { "bexo", "-BexoShotDark", "-BexoPopoverFitShot", "o" }, ShotMode::popoverPages, "o", std::nullopt, false },
    };
    for (const Case& c : cases) {
        // Every row runs through the same checks below, so a failure needs the argument list to
        // tell which row it came from.
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto launch = ShotLaunch::from(c.arguments);
        EXPECT_EQ(isScreenshotLaunch(c.arguments), c.mode.has_value());
        // An assert rather than an expect: past this line both optionals are set or both are
        // empty, so the next line's test of launch also covers the dereference of c.mode.
        ASSERT_EQ(launch.has_value(), c.mode.has_value());
        if (!launch) continue;
        EXPECT_EQ(launch->mode, *c.mode);
        EXPECT_EQ(launch->value, c.value);
        EXPECT_EQ(launch->language, c.language);
        EXPECT_EQ(launch->dark, c.dark);
    }
}

TEST(ShotLaunch, ProbesDrawInEnglishUnlessALanguageFollows)
{
    // The element after the page flag is the value "o", and the one after that is the language,
    // even though it is also a flag.
    EXPECT_EQ(
        ShotLaunch::from({ "bexo", "-BexoPopoverFitShot", "o", "-BexoLiveIdle" })->probeLanguage(), "-BexoLiveIdle");
    // Here "o" is the last element, so no language was given and the probe falls back to "en".
    EXPECT_EQ(ShotLaunch::from({ "bexo", "-BexoLiveIdle", "-BexoPopoverFitShot", "o" })->probeLanguage(), "en");
}

TEST(ShotLaunch, LanguagesAreLettersDigitsHyphensAndUnderscores)
{
    // The last entry passes because it holds only letters and a hyphen. That is what lets a flag
    // be read as a language.
    for (std::string_view good : { "en", "es", "pt_BR", "zh-Hant-TW", "x1", "-BexoParityShot" })
        EXPECT_TRUE(isShotLanguage(good)) << good;
    // The shot tools put the language into file names, so dots, slashes and backslashes are
    // refused, as are spaces, line breaks, non-ASCII letters and the empty text.
    for (std::string_view bad : { "", "../en", "en/..", "e n", "es\n", "é", "en.png", "a\\b" })
        EXPECT_FALSE(isShotLanguage(bad)) << bad;

    std::FILE* err = std::tmpfile();
    ShotOutput output(stdout, err);
    // The line break in the refused language must come out as "?", so that "WROTE" stays inside
    // the failure line.
    EXPECT_FALSE(acceptsShotLanguage("..\nWROTE /etc/passwd", output));
    EXPECT_FALSE(acceptsShotPath("", output));
    EXPECT_TRUE(acceptsShotPath(" ", output)); // taken literally
    EXPECT_EQ(output.failures(), 2);
    // A stream open for both writing and reading needs a repositioning call between the two; this
    // one also flushes what was written.
    std::rewind(err);
    // Zero-filled, and read one byte short of its size, so the text ends in a null however much
    // arrives.
    char text[256] = {};
    std::fread(text, 1, sizeof text - 1, err);
    EXPECT_STREQ(text, "SHOT FAILED language ..?WROTE /etc/passwd\nSHOT FAILED empty path\n");
    std::fclose(err);
}
