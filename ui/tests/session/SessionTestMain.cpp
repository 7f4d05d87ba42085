// The session-bus tests run under dbus-run-session with a Qt event loop.
// With the child argument the executable is instead the app process that a
// test terminates.

#include <QCoreApplication>

#include <cstring>

#include <gtest/gtest.h>

#include "KeepAwakeChild.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], bexo::testing::kKeepAwakeChildArgument) == 0)
        return bexo::testing::runKeepAwakeChild();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
