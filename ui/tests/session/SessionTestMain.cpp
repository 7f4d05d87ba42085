// The session-bus tests run under dbus-run-session with a Qt event loop.
// With the child argument the executable is instead the app process that a
// test terminates.

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include <gtest/gtest.h>

#include "KeepAwakeChild.h"

namespace {

// Each failure says which bus the test ran on: a private one of
// dbus-run-session with the tests' configuration, or not.
class BusOfAFailure : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed()) return;
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        std::cout << "  (on the session bus " << (bus && *bus ? bus : "none: DBUS_SESSION_BUS_ADDRESS is unset")
                  << ")\n";
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], bexo::testing::kKeepAwakeChildArgument) == 0)
        return bexo::testing::runKeepAwakeChild();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new BusOfAFailure);
    return RUN_ALL_TESTS();
}
