#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "app/model/TimerModel.h"
#include "platform/linux/JsonFilePreferences.h"
#include "ui/shell/AppStartup.h"

using namespace bexo;
namespace fs = std::filesystem;

TEST(AppStartup, BuildsTheModelOnTheUsersSettingsAndRestoresItNextTime)
{
    std::string pattern = (fs::temp_directory_path() / "bexo-startup-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    int argc = 0;
    QApplication qt(argc, nullptr);

    Uuid first;
    {
        AppServices app = startApp();
        ASSERT_TRUE(app.model);
        ASSERT_EQ(app.model->slots.get().size(), 1u);
        first = app.model->slots.get().front()->id;
        EXPECT_EQ(app.preferences->file(), root / "config" / "bexo" / "preferences.json");
        EXPECT_EQ(app.preferences->integer("vesk.pomodoro.workMinutes"), 25);
        app.model->setLength(first, 600); // a change is saved at once
    }
    EXPECT_TRUE(fs::exists(root / "config" / "bexo" / "preferences.json"));
    {
        AppServices again = startApp();
        ASSERT_EQ(again.model->slots.get().size(), 1u);
        EXPECT_EQ(again.model->slots.get().front()->id, first);
        EXPECT_EQ(again.model->slots.get().front()->armed.get(), 600);
    }
    fs::remove_all(root);
}
