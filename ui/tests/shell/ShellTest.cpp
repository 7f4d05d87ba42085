#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "QtTestApplication.h"
#include "ui/shell/AppIcon.h"
#include "ui/shell/DisplayCheck.h"
#include "ui/shell/QtPlatformChoice.h"
#include "ui/shell/XcbImageTransport.h"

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

TEST(DisplayCheck, AWaylandSessionRunsOnXWaylandUnlessThePlatformIsChosen)
{
    struct Case {
        const char *display, *wayland, *platform;
        bool xcb;
    } cases[] = {
        { ":0", "wayland-0", nullptr, true }, { ":0", "wayland-0", "", true }, { ":0", "wayland-0", "wayland", false },
        { ":0", nullptr, nullptr, false }, // plain X11: Qt picks xcb itself
        { nullptr, "wayland-0", nullptr, false }, // no XWayland to run on
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferredPlatform(c.display, c.wayland, c.platform).has_value(), c.xcb)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-");
    EXPECT_EQ(preferredPlatform(":0", "wayland-0", nullptr), "xcb");
}

TEST(QtPlatformChoice, AWaylandSessionRunsOnXWaylandUnlessTheUserChose)
{
    struct Case {
        QtPlatformEnvironment environment;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        { { nullptr, "wayland-0", "wayland", ":0" }, "xcb" },
        { { nullptr, nullptr, "wayland", ":1" }, "xcb" },
        // A user's Wayland runs on XWayland while there is one.
        { { "wayland", "wayland-0", "wayland", ":0" }, "xcb" },
        { { "wayland-egl", "wayland-0", "wayland", ":0" }, "xcb" },
        { { "wayland;xcb", "wayland-0", "wayland", ":0" }, "xcb" },
        { { "wayland", "wayland-0", "wayland", nullptr }, std::nullopt },
        { { "xcb;wayland", "wayland-0", "wayland", ":0" }, std::nullopt },
        { { "offscreen", "wayland-0", "wayland", ":0" }, std::nullopt },
        { { "", "wayland-0", nullptr, ":0" }, "xcb" },
        { { nullptr, nullptr, "x11", ":0" }, std::nullopt },
        { { nullptr, "wayland-0", "wayland", nullptr }, std::nullopt },
        { { "xcb", nullptr, nullptr, ":0" }, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseQtPlatform(c.environment), c.expected)
            << (c.environment.qpaPlatform ? c.environment.qpaPlatform : "-");
    // Only setting the user's choice aside is told.
    EXPECT_TRUE(overridesUsersPlatform({ "wayland", "wayland-0", "wayland", ":0" }));
    EXPECT_FALSE(overridesUsersPlatform({ nullptr, "wayland-0", "wayland", ":0" }));
    EXPECT_FALSE(overridesUsersPlatform({ "xcb", "wayland-0", "wayland", ":0" }));
}

TEST(XcbImageTransport, QtSendsPicturesOverTheSocketWhileTheUsersOwnChoiceAndChildrenAreLeftAlone)
{
    ::unsetenv("QT_XCB_NO_MITSHM");
    const bool chosen = chooseSocketImageTransport();
    EXPECT_TRUE(chosen);
    ASSERT_NE(std::getenv("QT_XCB_NO_MITSHM"), nullptr);
    forgetImageTransportChoice(chosen);
    EXPECT_EQ(std::getenv("QT_XCB_NO_MITSHM"), nullptr) << "the programs the app starts inherit it";

    // Qt reads only whether it is set: an empty value the user gave already
    // turns shared memory off, and stays through the whole run.
    ::setenv("QT_XCB_NO_MITSHM", "", 1);
    const bool userChose = chooseSocketImageTransport();
    EXPECT_FALSE(userChose);
    forgetImageTransportChoice(userChose);
    ASSERT_NE(std::getenv("QT_XCB_NO_MITSHM"), nullptr);
    EXPECT_STREQ(std::getenv("QT_XCB_NO_MITSHM"), "");
    ::unsetenv("QT_XCB_NO_MITSHM");

    // Bexo's own switch keeps shared memory; any other value of it does not.
    for (const char* value : { "1", "0", "" }) {
        ::setenv("BEXO_MITSHM", value, 1);
        const bool socket = chooseSocketImageTransport();
        EXPECT_EQ(socket, std::string_view(value) != "1") << "BEXO_MITSHM=" << value;
        EXPECT_EQ(std::getenv("QT_XCB_NO_MITSHM") != nullptr, socket) << "BEXO_MITSHM=" << value;
        forgetImageTransportChoice(socket);
    }
    ::unsetenv("BEXO_MITSHM");
}

TEST(AppIcon, TheColouredIconComesFromThePngThenTheIcnsThenTheDrawing)
{
    namespace fs = std::filesystem;
    bexo::testing::OwnApplication app;
    std::string pattern = (fs::temp_directory_path() / "bexo-icon-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    fs::create_directories(root / "icons");

    EXPECT_FALSE(colorAppIconFile(root));
    ASSERT_TRUE(colorAppIcon(root));
    EXPECT_FALSE(colorAppIcon(root)->isNull()); // the drawn one

    {
        std::ofstream(root / "icons" / "BexoAppIcon.icns") << "not an image";
    }
    EXPECT_EQ(colorAppIconFile(root), root / "icons" / "BexoAppIcon.icns");
    EXPECT_FALSE(colorAppIcon(root)); // found but unreadable: no further fallback

    ASSERT_TRUE(appIconPixmap(64).save(QString::fromStdString((root / "icons" / "NotificationIcon.png").string())));
    EXPECT_EQ(colorAppIconFile(root), root / "icons" / "NotificationIcon.png");
    ASSERT_TRUE(colorAppIcon(root));
    // The file's image, made at each size a window or the tray asks for.
    const QIcon fromFile = *colorAppIcon(root);
    EXPECT_EQ(fromFile.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32),
        appIconPixmap(64).toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(fromFile.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    EXPECT_TRUE(fromFile.availableSizes().contains(QSize(48, 48)));
    EXPECT_EQ(appIcon().pixmap(QSize(22, 22)).size(), QSize(22, 22));
    fs::remove_all(root);
}
