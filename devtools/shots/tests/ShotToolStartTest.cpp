/*
 * Checks how startShotTool reads a shot tool's command line. Too few arguments give exit status 2
 * with no failure counted, while an empty path or a bad language gives 1 and one failure. Only
 * accepted arguments may change the current text language, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/text/TextLookup.h"
#include "devtools/shots/ShotToolStart.h"

using namespace bexo;

namespace {

struct Case {
    std::vector<std::string> arguments; // after the program name
    int exitStatus;
    int failures;
};

} // namespace

TEST(ShotToolStart, RefusesMissingArgumentsEmptyPathsAndBadLanguagesWithoutTouchingTheLanguage)
{
    const std::vector<Case> cases {
        { {}, 2, 0 },
        { { "shots" }, 2, 0 },
        { { "", "es" }, 1, 1 },
        { { "shots", "../es" }, 1, 1 },
        { { "shots", "" }, 1, 1 },
    };
    for (const Case& c : cases) {
        // Set for each row, so a change made by one row cannot hide in the next. The row with an
        // empty path and "es" shows that a good language alone is not enough to switch.
        TextTables::setCurrentLanguage(TextLanguage::english);
        std::vector<std::string> words { "tool" };
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        // Filled only once words is complete, because these pointers lead into its strings and
        // growing the vector could move them.
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        // Ends the list as main's own argv does; the null is not part of the count passed below.
        argv.push_back(nullptr);
        std::FILE* err = std::tmpfile();
        ShotOutput output(stdout, err);
        const ShotToolStart start = startShotTool("tool", static_cast<int>(words.size()), argv.data(), output);
        EXPECT_EQ(start.exitStatus, c.exitStatus) << words.size();
        EXPECT_EQ(output.failures(), c.failures) << words.size();
        EXPECT_EQ(TextTables::currentLanguage(), TextLanguage::english);
        std::fclose(err);
    }
}

TEST(ShotToolStart, AcceptedArgumentsSetTheTextLanguage)
{
    std::string program = "tool", directory = "out dir", language = "es";
    char* argv[] = { program.data(), directory.data(), language.data(), nullptr };
    ShotOutput output(stdout, stderr);
    const ShotToolStart start = startShotTool("tool", 3, argv, output);
    EXPECT_EQ(start.exitStatus, 0);
    EXPECT_EQ(start.directory, "out dir");
    EXPECT_EQ(start.language, "es");
    EXPECT_EQ(TextTables::currentLanguage(), TextLanguage::spanish);
    // Puts English back, so tests that run later in this process do not start in Spanish.
    TextTables::setCurrentLanguage(TextLanguage::english);
}
