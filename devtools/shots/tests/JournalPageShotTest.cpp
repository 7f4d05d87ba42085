// The journal shots: their seeds in process, and a whole run of the app
// of the screenshot launcher with its "-BexoJournalShot" flag, as take-shots.sh does.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <QImage>
#include <QProcess>

#include "QtTestApplication.h"
#include "core/foundation/Clock.h"
#include "core/journal/JournalDay.h"
#include "core/journal/center/JournalCenter.h"
#include "devtools/shots/JournalPageShot.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;
namespace fs = std::filesystem;

namespace {

// Every test gets a model of its own. dayOf() builds day keys with that model's calendar, so that
// looking up entries and seeding them go by the same day boundaries.
struct JournalPageShotTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.journal.shot", true);
    std::string dayOf(Instant date) const { return JournalDay::key(date, shot.model->calendar()); }
};

// mkdtemp() replaces the six X in place and creates the folder, which is why the pattern is a
// string that can be written to.
fs::path makeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "bexo-journal-harness-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Collects the bare file names from the "WROTE <path>" lines, in the order they were printed;
// other output is passed over.
std::vector<std::string> wroteLines(const std::string& err)
{
    std::vector<std::string> files;
    std::size_t at = 0;
    while ((at = err.find("WROTE ", at)) != std::string::npos) {
        // For "WROTE /x/a.png" the path starts 6 characters in and the newline is at 14, so 14 - 0
        // - 6 = 8 characters are taken. If the last line has no newline, the rest of the text is
        // taken and the next search ends the loop.
        const std::size_t end = err.find('\n', at);
        files.push_back(fs::path(err.substr(at + 6, end - at - 6)).filename().string());
        at = end;
    }
    return files;
}

} // namespace

TEST_F(JournalPageShotTest, TodayHoldsTwoRunsOfTodayAndOneStoppedEarlyYesterday)
{
    JournalPageShot::seed("today", *shot.model);
    const Instant now = SystemClock().now();
    const auto today = shot.model->journal().entries(dayOf(now));
    // The count is asserted, not just expected, because the lines below index into the entries.
    ASSERT_EQ(today.size(), 2u);
    EXPECT_EQ(today[0].kind, JournalKind::timer);
    EXPECT_EQ(today[1].name, "Write");
    const auto yesterday = shot.model->journal().entries(dayOf(shot.model->calendar().addingDays(now, -1)));
    ASSERT_EQ(yesterday.size(), 1u);
    EXPECT_EQ(yesterday[0].name, "Read");
    EXPECT_EQ(yesterday[0].kind, JournalKind::pomodoro);
    EXPECT_EQ(yesterday[0].endReason, JournalEndReason::stoppedEarly);
    // 840 seconds are 14 minutes.
    EXPECT_DOUBLE_EQ(yesterday[0].durationSeconds, 840);
}

TEST_F(JournalPageShotTest, TheOtherSeeds)
{
    struct Case {
        const char* kind;
        std::size_t entries;
        bool reflection;
    };
    for (const Case c : { Case { "past", 1, false }, Case { "empty", 0, false }, Case { "intention", 0, false },
             Case { "reflection", 1, true }, Case { "achievement", 3, false } }) {
        // A fresh model for each case keeps the entries of one seed out of the count of the next.
        ShotModel fresh = ShotModel::make(std::string("test.journal.shot.") + c.kind, true);
        JournalPageShot::seed(c.kind, *fresh.model);
        EXPECT_EQ(fresh.model->journal().snapshot().entries.size(), c.entries) << c.kind;
        EXPECT_EQ(fresh.model->journalLink().reflection.get().has_value(), c.reflection) << c.kind;
    }
    // The fixture's model is still unused here, so the streak of 3 comes from the three
    // achievement entries alone.
    JournalPageShot::seed("achievement", *shot.model);
    EXPECT_EQ(shot.model->journal().streak(SystemClock().now(), shot.model->calendar()), 3);
}

// Starts the launcher as a process of its own, with its home, config, data and temporary folders
// all moved below one new folder. Whatever it leaves in the usual places then shows up there, and
// can be checked without looking at the real user's files.
TEST(JournalPageShotRun, WritesFourteenFilesAndLeavesTheUsersFilesAlone)
{
    const fs::path home = makeTempFolder();
    const fs::path out = home / "shots";
    const fs::path temporary = home / "tmp";
    fs::create_directory(temporary);
    QProcess app;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
    environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
    // With both display variables gone the run has to manage without a display server.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    app.setProcessEnvironment(environment);
    app.start(BEXO_SHOTS_BINARY, { "-BexoJournalShot", QString::fromStdString(out.string()) });
    // The limit is in milliseconds, so the whole run gets four minutes.
    ASSERT_TRUE(app.waitForFinished(240000));
    const std::string err = app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitCode(), 0) << err;

    const auto files = wroteLines(err);
    // The names come from what the app reported; the loop below then loads each one from disk, so
    // a reported file that is missing or unreadable fails as well.
    ASSERT_EQ(files.size(), 14u) << err;
    EXPECT_EQ(files.front(), "mac-today-en.png");
    EXPECT_EQ(files.back(), "mac-notch-es.png");
    for (const std::string& file : files) {
        const QImage image(QString::fromStdString((out / file).string()));
        EXPECT_FALSE(image.isNull()) << file;
        EXPECT_TRUE(image.hasAlphaChannel()) << file;
    }
    // Transparent around the cards; the page shots stand on paper.
    for (const char* file : { "mac-reflection-en.png", "mac-notch-es.png" }) {
        const QImage image(QString::fromStdString((out / file).string()));
        // The bottom left pixel lies outside the card, so its alpha has to be 0.
        EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << file;
    }
    const QImage page(QString::fromStdString((out / "mac-today-en.png").string()));
    EXPECT_EQ(qAlpha(page.pixel(0, 0)), 255);
    EXPECT_EQ(page.width(), 640);

    // No settings, no journal; every shot's journal folder is gone again.
    EXPECT_FALSE(fs::exists(home / "config"));
    EXPECT_FALSE(fs::exists(home / "data"));
    // rfind() with position 0 can match at the very start alone, so a result of 0 means the name
    // begins with the prefix. Other leftovers in the temporary folder are allowed.
    for (const auto& left : fs::directory_iterator(temporary))
        EXPECT_NE(left.path().filename().string().rfind("bexo-journal-shot-", 0), 0u) << left.path();
    fs::remove_all(home);
}
