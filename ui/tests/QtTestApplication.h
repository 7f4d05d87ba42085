#pragma once
// A fixture base whose suite shares one QApplication (offscreen in ctest),
// made when the suite starts unless one already runs, and gone at its end.

#include <gtest/gtest.h>

#include <QApplication>

namespace bexo::testing {

struct QtApplicationTest : ::testing::Test {
    static inline QApplication* application = nullptr;
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "bexo-ui-tests";
        static char* argv[] = { name, nullptr };
        if (!QApplication::instance()) application = new QApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete application;
        application = nullptr;
    }
};

} // namespace bexo::testing
