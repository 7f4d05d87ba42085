/*
 * Checks the Pomodoro stop shot in three steps: reading the stored accent, pausing a Pomodoro on a
 * model, and writing its card to a file. Each test works in a temporary folder that the fixture
 * makes and removes. CapturedOutput stands in for the output streams, so the tests can compare the
 * reported lines exactly. The models are made by ShotModel, one for every card that is written.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QImage>

#include "QtTestApplication.h"
#include "devtools/shots/PomodoroStopShot.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using namespace bexo::testing;
namespace fs = std::filesystem;

namespace {

struct CapturedOutput {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Members are initialised in the order they are declared, so this has to stay below the two
    // streams it uses.
    ShotOutput output { out, err };

    ~CapturedOutput()
    {
        std::fclose(out);
        std::fclose(err);
    }
    // Flushes, goes back to the start and reads to the end, so a call returns everything written
    // so far and not just what is new.
    static std::string text(std::FILE* stream)
    {
        std::fflush(stream);
        std::string all;
        std::rewind(stream);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) all.append(buffer, n);
        return all;
    }
};

// The folder is new for every test, which is what lets a test count the files in it or check that
// a subfolder was never made.
struct PomodoroStopShotTest : QtApplicationTest {
    fs::path folder;
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "bexo-stop-shot-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path file(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the path is returned. Binary mode keeps them unchanged for the comparison
        // with bytesOf().
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string bytesOf(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

} // namespace

// A known accent name stored as a string gives that accent. An unknown name, a number, a missing
// key, JSON that is cut short and a missing file all fall back to coral.
TEST_F(PomodoroStopShotTest, TheStoredAccentIsReadWithoutTouchingTheFile)
{
    struct Case {
        const char* name;
        std::string bytes;
        Accent accent;
    };
    const std::vector<Case> cases {
        { "lime.json", R"({"version": 1, "values": {"vesk.accent": "lime"}})", Accent::lime },
        { "violet.json", R"({"version": 1, "values": {"vesk.accent": "violet", "vesk.x": 1}})", Accent::violet },
        { "unknown.json", R"({"version": 1, "values": {"vesk.accent": "teal"}})", Accent::coral },
        { "number.json", R"({"version": 1, "values": {"vesk.accent": 3}})", Accent::coral },
        { "none.json", R"({"version": 1, "values": {}})", Accent::coral },
        { "damaged.json", "{\"version\": 1, \"val", Accent::coral },
    };
    for (const Case& c : cases) {
        const fs::path path = file(c.name, c.bytes);
        EXPECT_EQ(PomodoroStopShot::storedAccent(path), c.accent) << c.name;
        // Comparing the bytes shows that reading neither repairs nor rewrites a file, not even the
        // damaged one.
        EXPECT_EQ(bytesOf(path), c.bytes) << c.name;
    }
    EXPECT_EQ(PomodoroStopShot::storedAccent(folder / "missing.json"), Accent::coral);
    // Nothing was set aside, renamed or added next to the files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
}

TEST_F(PomodoroStopShotTest, TheSetUpPausesAPomodoroOnTheShotsOwnModel)
{
    ShotModel shot = ShotModel::make("bexo.pomodoro.stop.shot", true);
    TimerModel& model = *shot.model;
    // These three are switched on first, so that finding them off afterwards shows that prepare()
    // did it.
    model.settings().notificationsEnabled = true;
    model.settings().bexoTalks = true;
    model.settings().breakScreen = true;
    const auto paused = PomodoroStopShot::prepare(model, Accent::cyan);
    // The id is dereferenced below, so the test stops here if nothing was paused.
    ASSERT_TRUE(paused);
    EXPECT_TRUE(model.slot(*paused)->pomodoroActive.get());
    EXPECT_EQ(model.slot(*paused)->phase.get(), TimerPhase::paused);
    EXPECT_EQ(model.settings().accent.get(), Accent::cyan);
    EXPECT_FALSE(model.settings().notificationsEnabled.get());
    EXPECT_FALSE(model.settings().bexoTalks.get());
    EXPECT_FALSE(model.settings().breakScreen.get());
}

TEST_F(PomodoroStopShotTest, TheCardIsWrittenIntoFoldersMadeForItOrReportedMissing)
{
    {
        // The card factory yields nothing: a failure line, no file.
        ShotModel shot = ShotModel::make("bexo.pomodoro.stop.shot", true);
        CapturedOutput captured;
        const fs::path target = folder / "a" / "card.png";
        PomodoroStopShot::write(*shot.model, Accent::coral, target, false, captured.output,
            [](TimerModel&, const Uuid&) { return std::unique_ptr<QWidget>(); });
        EXPECT_EQ(CapturedOutput::text(captured.err), "SHOT FAILED render\n");
        EXPECT_EQ(captured.output.failures(), 1);
        // The parent folder is missing too: folders are made once there is a picture to put in
        // them, not before.
        EXPECT_FALSE(fs::exists(folder / "a"));
    }
    {
        // The popover's own card of the paused Pomodoro, with transparent
        // corners.
        ShotModel shot = ShotModel::make("bexo.pomodoro.stop.shot", true);
        CapturedOutput captured;
        const fs::path target = folder / "live" / "card.png";
        // No card factory is passed, so the default one draws the card.
        PomodoroStopShot::write(*shot.model, Accent::coral, target, false, captured.output);
        EXPECT_EQ(CapturedOutput::text(captured.err), "WROTE " + target.string() + "\n");
        const QImage image(QString::fromStdString(target.string()));
        EXPECT_EQ(image.width(), 640);
        EXPECT_GT(image.height(), 200);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // The corner is clear while the middle is opaque, so the card itself was drawn and not
        // just an empty image of the right size.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
    {
        // A card, drawn 320 points wide at two pixels a point.
        ShotModel shot = ShotModel::make("bexo.pomodoro.stop.shot", true);
        CapturedOutput captured;
        const fs::path target = folder / "b" / "c" / "card.png";
        std::optional<Uuid> drawn;
        // Notes the id it is asked to draw, so the test can check that it belongs to the paused
        // timer. The plain widget has a known height, 100 points, which must come out as 200
        // pixels.
        const auto card = [&](TimerModel&, const Uuid& id) {
            drawn = id;
            auto view = std::make_unique<QWidget>();
            view->setFixedHeight(100);
            return view;
        };
        PomodoroStopShot::write(*shot.model, Accent::coral, target, true, captured.output, card);
        EXPECT_EQ(CapturedOutput::text(captured.err), "WROTE " + target.string() + "\n");
        ASSERT_TRUE(drawn);
        EXPECT_EQ(shot.model->slot(*drawn)->phase.get(), TimerPhase::paused);
        const QImage image(QString::fromStdString(target.string()));
        EXPECT_EQ(image.width(), 640);
        EXPECT_EQ(image.height(), 200);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}
