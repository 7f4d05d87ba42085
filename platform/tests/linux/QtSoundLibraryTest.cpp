#include "platform/linux/QtSoundLibrary.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>

#include <unistd.h>

namespace bexo {
namespace {

// Makes the sound and starts it; `afterwards` microseconds later lets it
// go, with the application that played it, and ends the process as a test
// or a tool ends (static teardown included). A process that hangs is ended
// after 20 s.
[[noreturn]] void playThenEnd(const char* name, int afterwards)
{
    ::alarm(20);
    int argc = 1;
    char program[] = "bexo-platform-tests";
    char* argv[] = { program, nullptr };
    {
        QCoreApplication app(argc, argv);
        QtSoundLibrary library(BEXO_TEST_RESOURCE_DIR);
        auto sound = library.bundled(name);
        if (!sound) std::_Exit(3);
        sound->play();
        ::usleep(useconds_t(afterwards));
    }
    std::exit(0);
}

// A sound let go with its file still loading on Qt's loader thread, in a
// process that ends while the load would still be under way: the process
// ends with its own status, neither hanging in the loader's teardown nor
// crashing in it, and under the sanitizers with nothing of the loader's
// left behind. The moments after are where a load left running used to be
// caught mid-request; with the sound let go only once loaded, none is.
// Each case is a process of its own: a process ends once.
TEST(QtSoundLibraryDeathTest, AProcessEndsCleanlyRightAfterLettingGoOfASoundStillLoading)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* name : { "Pulse", "Tug", "PullTick" })
        for (const int afterwards : { 0, 250, 500, 1000, 1500 })
            EXPECT_EXIT(playThenEnd(name, afterwards), ::testing::ExitedWithCode(0), "")
                << name << ", let go " << afterwards << " µs after";
}

} // namespace
} // namespace bexo
