#include <gtest/gtest.h>

#include <QApplication>

#include "ui/shell/DisplayCheck.h"

using namespace bexo;

TEST(DisplayCheck, ExplainsAMissingDesktop)
{
    EXPECT_TRUE(missingDisplayReason(nullptr, nullptr, nullptr));
    EXPECT_TRUE(missingDisplayReason("", "", ""));
    EXPECT_FALSE(missingDisplayReason(":0", nullptr, nullptr));
    EXPECT_FALSE(missingDisplayReason(nullptr, "wayland-0", nullptr));
    EXPECT_FALSE(missingDisplayReason(nullptr, nullptr, "offscreen"));
    EXPECT_TRUE(missingDisplayReason(nullptr, nullptr, "xcb"));
    EXPECT_NE(missingDisplayReason(nullptr, nullptr, nullptr)->find("DISPLAY"), std::string::npos);
}
