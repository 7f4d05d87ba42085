#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/shell/AppIcon.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shell/TrayShell.h"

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

TEST(TrayShell, OffersQuitAndNamesTheApp)
{
    int argc = 0;
    QApplication app(argc, nullptr);
    TrayShell shell;
    ASSERT_NE(shell.trayIcon(), nullptr);
    EXPECT_EQ(shell.trayIcon()->toolTip(), "Bexo");
    ASSERT_NE(shell.trayIcon()->contextMenu(), nullptr);
    auto actions = shell.trayIcon()->contextMenu()->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), "Quit Bexo");
    EXPECT_FALSE(appIcon().isNull());
}
