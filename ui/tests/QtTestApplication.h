#pragma once
// A fixture base whose suite shares one QApplication (offscreen in ctest),
// made when the suite starts unless one already runs, and gone at its end;
// and, for plain tests, a scope that does the same for one test.

#include <gtest/gtest.h>

#include <optional>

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

struct AppScope {
    AppScope()
    {
        if (!qApp) app.emplace(argc, nullptr);
    }
    int argc = 0;
    std::optional<QApplication> app;
};

} // namespace bexo::testing
