#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "QtTestApplication.h"
#include "ShotFrames.h"
#include "devtools/shots/PopoverFitShot.h"
#include "devtools/shots/PopoverShotView.h"
#include "platform/AtomicFile.h"
#include "ui/design/ThemeColors.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// Declare it first in a test: widgets need the application to exist, and being first makes it the
// last local destroyed, also when an ASSERT returns early.
struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
    }
    ~AppScope() { PopoverFitShot::viewMaker() = makePopoverShotView; }
};

std::string streamText(std::FILE* stream)
{
    // C wants a flush or a reposition between writing and reading one stream. The rewind also
    // makes the read start at the first byte.
    std::fflush(stream);
    std::rewind(stream);
    std::string all;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) all.append(buffer, n);
    return all;
}

struct ShotRun {
    std::string out, err;
    int failures = 0;
};

// Gives body an output over two temporary files, which vanish when closed. The texts must
// therefore be read before the fclose calls.
template <class F> ShotRun captured(F&& body)
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ShotOutput output(out, err);
    body(output);
    ShotRun run { streamText(out), streamText(err), output.failures() };
    std::fclose(out);
    std::fclose(err);
    return run;
}

// A page of the kind's name, 100 points high; "ringing" has no view yet.
struct FixtureViews {
    std::vector<PopoverShotPlan> seen;
    std::vector<std::string> focusedNames;
    std::vector<QLocale> locales;

    // The returned function captures this, so the FixtureViews object has to outlive the shots
    // that use it.
    PopoverFitShot::ViewMaker maker()
    {
        return [this](const std::shared_ptr<TimerModel>& model, const PopoverShotPlan& plan) {
            // Recorded before the "ringing" exit, so a kind without a view still counts as asked
            // for.
            seen.push_back(plan);
            focusedNames.push_back(model->focused()->name.get());
            if (plan.kind == "ringing") return std::unique_ptr<QWidget>();
            auto label = std::make_unique<QLabel>(QString::fromStdString(plan.kind));
            // Height 0 is a view with nothing to draw, which is reported as a failure. The null
            // view for "ringing" is skipped without one.
            label->setFixedHeight(plan.kind == "settings" ? 0 : 100);
            return std::unique_ptr<QWidget>(std::move(label));
        };
    }
};

fs::path makeTempFolder()
{
    // mkdtemp overwrites the six X in place, so the pattern has to be a writable string and not a
    // constant.
    std::string pattern = (fs::temp_directory_path() / "bexo-fitshot-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Returns what follows the prefix on the matching lines, in their order. With prefix "WROTE ", the
// line "WROTE /a.png" gives "/a.png".
std::vector<std::string> linesStarting(const std::string& text, std::string_view prefix)
{
    std::vector<std::string> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // A last line without a newline still counts: end is npos then, and substr cuts the huge
        // length down to what is left.
        const std::string line = text.substr(at, end - at);
        if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return found;
}

} // namespace

TEST(PopoverFitShot, WritesEveryKindThatHasAViewAsA720PixelWidePngInOrder)
{
    AppScope scope;
    FixtureViews views;
    PopoverFitShot::viewMaker() = views.maker();
    // Two levels that do not exist yet, so writeAll has to make the parents as well.
    const fs::path folder = makeTempFolder() / "made" / "here";

    const ShotRun run
        = captured([&](ShotOutput& out) { PopoverFitShot::writeAll(folder, std::string("es"), out); });

    // "ringing" has no view and "settings" draws nothing: 23 files.
    std::vector<std::string> expected;
    for (std::string_view kind : kPopoverShotKinds)
        if (kind != "ringing" && kind != "settings")
            expected.push_back((folder / ("mac-" + std::string(kind) + "-es.png")).string());
    // Comparing whole vectors checks the order and the absence of extra files along with the
    // names.
    EXPECT_EQ(linesStarting(run.err, "WROTE "), expected);
    EXPECT_EQ(linesStarting(run.err, "SHOT FAILED "), std::vector<std::string> { "es settings" });
    EXPECT_EQ(run.failures, 1);
    // The break screens (1280 x 800) and the pills (340 x 80 points at two
    // pixels a point) follow the pages, as frames only.
    const auto frames = bexo::testing::readShotFrames(run.out);
    // An ASSERT, because the loop below dereferences the optional.
    ASSERT_TRUE(frames);
    std::vector<std::string> names;
    for (const auto& frame : *frames) {
        names.push_back(frame.name);
        EXPECT_EQ(frame.pixels, frame.name.starts_with("mac-break-") ? QSize(1280, 800) : QSize(680, 160))
            << frame.name;
    }
    EXPECT_EQ(names,
        (std::vector<std::string> { "mac-break-shortBreak-es.png", "mac-break-longBreak-es.png",
            "mac-break-work-es.png", "mac-pill-focus-es.png", "mac-pill-hover-es.png", "mac-pill-break-es.png",
            "mac-pill-timesup-es.png", "mac-pill-focus-dark-es.png" }));
    for (const std::string& file : expected) {
        const QImage image(QString::fromStdString(file));
        // 360 x 100 points at two pixels a point.
        EXPECT_EQ(image.size(), QSize(720, 200)) << file;
        EXPECT_FALSE(image.hasAlphaChannel()) << file;
    }
    // The pages were built over their seeded model, in the shot's locale.
    ASSERT_EQ(views.seen.size(), 25u);
    // Index 2 is "running" in kPopoverShotKinds. Its timer already has the Spanish name when the
    // view is made, so seeding comes before building.
    EXPECT_EQ(views.focusedNames[2], "Té"); // running
    EXPECT_EQ(linesStarting(run.err, "JOURNAL ").front(), "es idle entries=1");
    EXPECT_EQ(linesStarting(run.err, "JOURNAL ").back(), "es journal-dark entries=21");
    // Two steps up from made/here is the temporary folder itself.
    fs::remove_all(folder.parent_path().parent_path());
}

// No language given means English, then Spanish. For each come 23 pages, 3 break screens and 5
// pills, so 62 frames in all.
TEST(PopoverFitShot, AnUnwritableFolderTurnsEveryPageIntoAFrameInBothLanguages)
{
    AppScope scope;
    FixtureViews views;
    PopoverFitShot::viewMaker() = views.maker();
    // A folder inside a plain file can be made by nobody, root included.
    const fs::path folder = makeTempFolder();
    ASSERT_TRUE(writeFileAtomically(folder / "plain-file", "").ok);

    const ShotRun run = captured(
        [&](ShotOutput& out) { PopoverFitShot::writeAll(folder / "plain-file" / "pages", std::nullopt, out); });

    const auto frames = bexo::testing::readShotFrames(run.out);
    ASSERT_TRUE(frames);
    std::vector<std::string> names;
    for (const auto& frame : *frames) {
        names.push_back(frame.name);
        const QSize size = frame.name.starts_with("mac-break-") ? QSize(1280, 800)
            : frame.name.starts_with("mac-pill-")               ? QSize(680, 160)
                                                                : QSize(720, 200);
        EXPECT_EQ(frame.pixels, size) << frame.name;
    }
    std::vector<std::string> expected;
    // Language is the outer loop: the English pages, break screens and pills are finished before
    // the first Spanish page.
    for (std::string_view language : { "en", "es" }) {
        for (std::string_view kind : kPopoverShotKinds)
            if (kind != "ringing" && kind != "settings")
                expected.push_back("mac-" + std::string(kind) + "-" + std::string(language) + ".png");
        for (std::string_view phase : { "shortBreak", "longBreak", "work" })
            expected.push_back("mac-break-" + std::string(phase) + "-" + std::string(language) + ".png");
        for (std::string_view variant : PopoverFitShot::kPillVariants)
            expected.push_back("mac-pill-" + std::string(variant) + "-" + std::string(language) + ".png");
    }
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(linesStarting(run.err, "WROTE ").empty());
    fs::remove_all(folder);
}

TEST(PopoverFitShot, DarkKindsSetTheAppearanceAndKeepKindsHideDoneBy)
{
    AppScope scope;
    std::vector<std::pair<std::optional<Appearance>, bool>> seen;
    PopoverFitShot::viewMaker() = [&](const std::shared_ptr<TimerModel>&, const PopoverShotPlan& plan) {
        // Read while the view is being built, which proves the appearance is set before the maker
        // runs and not only before drawing.
        seen.emplace_back(ThemeColors::forcedAppearance(), plan.hidesDoneBy);
        auto label = std::make_unique<QLabel>("x");
        label->setFixedHeight(10);
        return std::unique_ptr<QWidget>(std::move(label));
    };
    const fs::path folder = makeTempFolder();
    const ShotRun run = captured([&](ShotOutput& out) {
        // The dark kind goes first, so the two light results show that a shot sets its appearance
        // anew and does not inherit the one before.
        for (std::string_view kind : { "rows-dark", "keepsake", "idle" })
            PopoverFitShot::write(std::string(kind), "en", folder, out);
    });
    using A = Appearance;
    const std::vector<std::pair<std::optional<A>, bool>> expected { { A::dark, false }, { A::light, true },
        { A::light, false } };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ThemeColors::forcedAppearance(), A::light); // left as the last shot set it
    // The dark shot is drawn on the dark paper.
    const QImage dark(QString::fromStdString((folder / "mac-rows-dark-en.png").string()));
    // PNG loses nothing, so the corner pixel can be compared exactly with the paper colour.
    EXPECT_EQ(dark.pixelColor(0, 0), QColor(0x1E, 0x19, 0x17));
    const QImage light(QString::fromStdString((folder / "mac-idle-en.png").string()));
    EXPECT_EQ(light.pixelColor(0, 0), QColor(0xFB, 0xF4, 0xEA));
    EXPECT_TRUE(fs::exists(folder / "mac-keepsake-en.png"));
    fs::remove_all(folder);
}

TEST(PopoverFitShot, RefusesAnEmptyPathAndALanguageThatIsNoPlainName)
{
    AppScope scope;
    // Must stay 0: a refusal comes before any view is built.
    int built = 0;
    PopoverFitShot::viewMaker() = [&](const std::shared_ptr<TimerModel>&, const PopoverShotPlan&) {
        ++built;
        return std::unique_ptr<QWidget>();
    };
    const fs::path folder = makeTempFolder();
    const ShotRun run = captured([&](ShotOutput& out) {
        PopoverFitShot::writeAll("", std::nullopt, out);
        // The language becomes part of the file name. This one would give
        // "mac-idle-../../escape.png", a path and not a plain name.
        PopoverFitShot::writeAll(folder / "x", std::string("../../escape"), out);
        PopoverFitShot::writeAll(folder / "y", std::string(""), out);
    });
    // Compares the whole text, so a refused call prints its one line and nothing else. The last
    // line ends in a space because the language is empty.
    EXPECT_EQ(run.err, "SHOT FAILED empty path\nSHOT FAILED language ../../escape\nSHOT FAILED language \n");
    EXPECT_EQ(run.failures, 3);
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(fs::exists(folder / "x"));
    fs::remove_all(folder);
}

TEST(PopoverFitShot, EachPillVariantSeedsItsTimersAndItsTime)
{
    AppScope scope;
    struct Case {
        std::string variant, language;
        // What seedPill returns: how far the clock has to move after seeding to reach the moment
        // the pill shows.
        double seconds;
        TimerPhase phase;
        std::optional<PomodoroPhase> pomodoro; // none: a plain timer
        std::string text; // the run's intention, or the plain timer's name
    };
    const std::vector<Case> cases {
        { "focus", "en", 377, TimerPhase::running, PomodoroPhase::work, "Onboarding copy" },
        { "hover", "es", 377, TimerPhase::running, PomodoroPhase::work, "Textos de bienvenida" },
        { "focus-dark", "en", 377, TimerPhase::running, PomodoroPhase::work, "Onboarding copy" },
        { "break", "en", 48, TimerPhase::running, PomodoroPhase::shortBreak, "" },
        // One second past its end: the timer has run out when it is drawn.
        { "timesup", "es", 61, TimerPhase::finished, std::nullopt, "Huevos" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // A suite name per variant keeps one case's stored state out of the next.
        ShotModel shot = ShotModel::make("bexo.pill.fit." + c.variant);
        const double seconds = PopoverFitShot::seedPill(shot, c.variant, c.language);
        EXPECT_EQ(seconds, c.seconds);
        // Seeding only starts the timers. Without this step "timesup" would still be running.
        shot.advance(seconds);
        const auto focused = shot.model->focused();
        EXPECT_EQ(focused->phase.get(), c.phase);
        EXPECT_EQ(focused->pomodoroActive.get(), c.pomodoro.has_value());
        if (c.pomodoro) {
            EXPECT_EQ(focused->pomodoroPhase.get(), *c.pomodoro);
            // The run carries the intention into the journal.
            if (!c.text.empty()) {
                // A missing intention turns into "" and fails against the text, where a plain
                // dereference would be undefined.
                EXPECT_EQ(focused->journalIntention.value_or(""), c.text);
            }
        } else {
            EXPECT_EQ(focused->name.get(), c.text);
            // Time left stops at 0 and does not go to -1, though the clock is a second past the
            // end.
            EXPECT_EQ(focused->remaining.get(), 0);
        }
    }
}
