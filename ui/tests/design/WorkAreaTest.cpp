#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "QtTestApplication.h"
#include "ui/design/WorkArea.h"

using namespace bexo;

// The area lives with its application: once that is gone, the next one
// (a later suite in the same process) asks a fresh one, never the freed one.
TEST(WorkAreaTest, AnswersAgainInALaterApplication)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bexo::testing::OwnApplication qt;
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(WorkArea::of(screen), screen->availableGeometry());
        EXPECT_EQ(WorkArea::of(nullptr), screen->availableGeometry());
    }
}
