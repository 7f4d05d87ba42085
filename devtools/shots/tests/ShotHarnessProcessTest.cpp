// Runs the screenshot launcher with its flags, as take-shots.sh does.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include "ShotFrames.h"
#include "devtools/shots/PopoverShotPlan.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// An exit code of -1 stands for a run that crashed, timed out or did not start. No test expects
// it, so such a run cannot pass for a clean exit.
struct Result {
    int exitCode = -1;
    std::string out, err;
};

// The launcher in a home of its own, so a run that touched the user's files
// would show.
Result runApp(const QStringList& arguments, const fs::path& home)
{
    QProcess app;
    // Starts from the caller's environment, so that what the launcher needs to load stays, and
    // replaces only the places where it could find or leave files.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
    const fs::path runtime = home / "runtime";
    // A second run in the same home finds the folder there, which create_directory accepts without
    // an error.
    fs::create_directory(runtime);
    // The runtime folder must belong to its owner alone. Qt warns on standard error otherwise, and
    // some cases expect that stream to be empty.
    fs::permissions(runtime, fs::perms::owner_all);
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    environment.remove("QT_QPA_PLATFORM"); // the launcher picks the offscreen platform itself
    // Without a display in the environment, a run cannot open windows on the desktop of whoever
    // runs the tests.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    app.setProcessEnvironment(environment);
    app.start(BEXO_SHOTS_BINARY, arguments);
    // Four minutes, as one run may draw the full set. On a timeout the QProcess destructor kills
    // the launcher, and the empty result carries -1.
    if (!app.waitForFinished(240000)) return {};
    // The exit code means something only after a normal exit, hence the test of the status first.
    return { app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1, app.readAllStandardOutput().toStdString(),
        app.readAllStandardError().toStdString() };
}

fs::path makeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "bexo-harness-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Matches a whole line and not a part of one. The newline put in front lets the very first line
// match; the last line needs its own newline at the end.
bool containsLine(const std::string& text, const std::string& line)
{
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

} // namespace

TEST(ShotHarnessProcess, PagesThatCannotBeFiledComeOutAsFramesOfTheirNameAndSize)
{
    const fs::path home = makeTempFolder();
    // A folder inside a plain file can be made by nobody, root included.
    std::ofstream(home / "plain-file").put('x');
    const fs::path locked = home / "plain-file" / "pages";

    for (const std::string language : { "en", "es" }) {
        SCOPED_TRACE(language);
        const Result run = runApp(
            { "-BexoPopoverFitShot", QString::fromStdString(locked.string()), QString::fromStdString(language) }, home);
        // Printing a page as a frame is a way of delivering it, not a failure, so the exit code
        // stays 0.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto frames = bexo::testing::readShotFrames(run.out);
        // Shows only the first 200 characters, as the full text is many images in base64.
        ASSERT_TRUE(frames) << run.out.substr(0, 200);
        // Every page of the set, in order, 360 points at two pixels a point,
        // then the break screens at 1280 x 800 and the pills at 680 x 160.
        std::vector<std::string> names, expected;
        for (const auto& frame : *frames) {
            names.push_back(frame.name);
            if (frame.name.starts_with("mac-break-")) {
                EXPECT_EQ(frame.pixels, QSize(1280, 800)) << frame.name;
                continue;
            }
            if (frame.name.starts_with("mac-pill-")) {
                EXPECT_EQ(frame.pixels, QSize(680, 160)) << frame.name;
                continue;
            }
            EXPECT_EQ(frame.pixels.width(), 720) << frame.name;
            // The real views decide their own height, so this only asks for more than 100 points.
            EXPECT_GT(frame.pixels.height(), 200) << frame.name;
        }
        // With the real views no kind is left out: 25 pages, 3 break screens and 5 pills make 33
        // frames.
        for (std::string_view kind : kPopoverShotKinds) expected.push_back(PopoverShotPlan::fileName(kind, language));
        for (const char* phase : { "shortBreak", "longBreak", "work" })
            expected.push_back(std::string("mac-break-") + phase + "-" + language + ".png");
        for (const char* variant : { "focus", "hover", "break", "timesup", "focus-dark" })
            expected.push_back(std::string("mac-pill-") + variant + "-" + language + ".png");
        EXPECT_EQ(names, expected);
        EXPECT_TRUE(containsLine(run.err, "JOURNAL " + language + " journal entries=21"));
    }
    // No settings, no journal.
    EXPECT_FALSE(fs::exists(home / "config"));
    EXPECT_FALSE(fs::exists(home / "data"));
    fs::remove_all(home);
}

TEST(ShotHarnessProcess, ExitsNonZeroExactlyWhenAFailureLineWasPrinted)
{
    const fs::path home = makeTempFolder();
    const QString out = QString::fromStdString((home / "out").string());
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string line; // a line standard error must hold; empty: none at all
    };
    // A missing value and an empty one differ: the flag alone ends quietly with 0, while "" is
    // taken as a path, refused, and ends with 1.
    const std::vector<Case> cases {
        // A flag without its value writes nothing.
        { { "-BexoPopoverFitShot" }, 0, "" },
        { { "-BexoPomodoroStopShot" }, 0, "" },
        { { "-BexoJournalShot" }, 0, "" },
        { { "-BexoPopoverFitShot", "" }, 1, "SHOT FAILED empty path" },
        { { "-BexoPopoverFitShot", out, "../es" }, 1, "SHOT FAILED language ../es" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result run = runApp(c.arguments, home);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Holds for the refused runs too: their message goes to standard error, and the frame
        // stream stays empty.
        EXPECT_EQ(run.out, "");
        if (c.line.empty())
            EXPECT_EQ(run.err, "");
        else
            EXPECT_TRUE(containsLine(run.err, c.line)) << run.err;
    }
    // Covers the refused language as well: its folder is valid, yet it must not be created.
    EXPECT_FALSE(fs::exists(home / "out"));
    EXPECT_FALSE(fs::exists(home / "config"));
    EXPECT_FALSE(fs::exists(home / "data"));
    fs::remove_all(home);
}

TEST(ShotHarnessProcess, TheLiveProbesPrintTheirFramesInOrderAndWriteNothing)
{
    const fs::path home = makeTempFolder();
    const QString out = QString::fromStdString((home / "out").string());

    // The flag after the language asks for the live probe in place of the page set. The folder is
    // still passed, and the end of the test checks that it was not made.
    const Result idle = runApp({ "-BexoPopoverFitShot", out, "es", "-BexoLiveIdle" }, home);
    EXPECT_EQ(idle.exitCode, 0) << idle.err;
    const auto idleFrames = bexo::testing::readShotFrames(idle.out);
    ASSERT_TRUE(idleFrames) << idle.out.substr(0, 200);
    std::vector<std::string> names;
    for (const auto& frame : *idleFrames) {
        names.push_back(frame.name);
        // One pixel a point here: 360 wide, where the page shots have 720.
        EXPECT_EQ(frame.pixels.width(), 360) << frame.name;
        EXPECT_EQ(frame.pixels.height(), 446) << frame.name;
    }
    EXPECT_EQ(names, (std::vector<std::string> { "mac-live-idle-light-es.png", "mac-live-idle-dark-es.png" }));

    const Result edit = runApp({ "-BexoPopoverFitShot", out, "en", "-BexoLiveEdit" }, home);
    EXPECT_EQ(edit.exitCode, 0) << edit.err;
    const auto editFrames = bexo::testing::readShotFrames(edit.out);
    ASSERT_TRUE(editFrames) << edit.out.substr(0, 200);
    names.clear();
    for (const auto& frame : *editFrames) {
        names.push_back(frame.name);
        EXPECT_EQ(frame.pixels.height(), 560) << frame.name;
    }
    std::vector<std::string> expected;
    // The order of the steps is part of the check, since the frames tell the course of one edit.
    for (const char* step :
        { "off", "clicked-early", "clicked", "resized", "sentence", "started", "stopped", "second-click", "on" })
        expected.push_back(std::string("mac-live-edit-") + step + "-en.png");
    EXPECT_EQ(names, expected);
    // The bracket and quote at the end ask for a list with at least one name in it, so an empty
    // list fails.
    EXPECT_NE(edit.err.find("\nLIVEEDIT slots after start: [\""), std::string::npos) << edit.err;
    // Only the labels are checked, not what follows them. The newline in front lets a label match
    // on the first line too.
    for (const char* label : { "first-click", "second-click" })
        EXPECT_NE(("\n" + edit.err).find(std::string("\nLIVEEDIT ") + label + ":"), std::string::npos) << edit.err;

    EXPECT_FALSE(fs::exists(home / "out"));
    EXPECT_FALSE(fs::exists(home / "config"));
    EXPECT_FALSE(fs::exists(home / "data"));
    fs::remove_all(home);
}

TEST(ShotHarnessProcess, TheStopCardLeavesTheUsersSettingsAndJournalAsTheyWere)
{
    const fs::path home = makeTempFolder();
    const fs::path settings = home / "config" / "bexo" / "preferences.json";
    fs::create_directories(settings.parent_path());
    // The switches are on and the accent and timers have values of their own, so a run that saved
    // its own state over them would change the text.
    const std::string stored = R"({"version": 1, "values": {"vesk.accent": "lime", "vesk.notifications": true, )"
                               R"("vesk.bexoTalks": true, "vesk.breakScreen": true, "vesk.timers": "kept"}})";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // launcher starts.
    std::ofstream(settings, std::ios::binary) << stored;
    const QString card = QString::fromStdString((home / "out" / "card.png").string());

    const Result run = runApp({ "-BexoPomodoroStopShot", card, "-BexoShotDark" }, home);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(containsLine(run.err, "WROTE " + card.toStdString())) << run.err;
    EXPECT_EQ(run.out, "");
    // A file that is missing or does not decode gives a null image of width 0, so this also proves
    // the card is readable.
    EXPECT_EQ(QImage(card).width(), 640);
    std::ifstream in(settings, std::ios::binary);
    // Compared byte for byte: even the same values written in another layout would count as a
    // change.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
    // One entry means the settings file alone, with no temporary or backup file next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(settings.parent_path()), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(home / "data"));
    fs::remove_all(home);
}

// Nine onboarding steps, 0 to 8, and then nine pages make the eighteen.
TEST(ShotHarnessProcess, TheParitySetPrintsEighteenWindowFramesInOrder)
{
    const fs::path home = makeTempFolder();
    const QString out = QString::fromStdString((home / "out").string());
    const Result run = runApp({ "-BexoPopoverFitShot", out, "en", "-BexoParityShot" }, home);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto frames = bexo::testing::readShotFrames(run.out);
    ASSERT_TRUE(frames) << run.out.substr(0, 200);
    std::vector<std::string> names;
    for (const auto& frame : *frames) {
        names.push_back(frame.name);
        // The window's 360 × 720 points at its backing scale.
        EXPECT_FALSE(frame.pixels.isEmpty()) << frame.name;
        // Compares the shape and not the size, as the scale may differ: 360 x 720 and 720 x 1440
        // both pass. A 0 x 0 image would pass as well, which is why emptiness is checked first.
        EXPECT_EQ(frame.pixels.width() * 2, frame.pixels.height()) << frame.name;
    }
    std::vector<std::string> expected;
    for (int step = 0; step <= 8; ++step) expected.push_back("parity-onb-" + std::to_string(step) + "-en.png");
    for (const char* page : { "idle-water", "focus-park", "water-stanley", "water-long", "water-bottle", "whatsnew-021",
             "focus-park-open", "break-plus5", "water-settings" })
        expected.push_back(std::string("parity-") + page + "-en.png");
    EXPECT_EQ(names, expected);
    // Frames only: no folder, no settings, no journal.
    EXPECT_FALSE(fs::exists(home / "out"));
    EXPECT_FALSE(fs::exists(home / "config"));
    fs::remove_all(home);
}
