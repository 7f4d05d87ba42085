#pragma once
// The popover page set: every page kind of the popover, each drawn from a
// throwaway model of its own, written as "mac-<kind>-<language>.png" into a
// directory. Nothing returns a value: everything is reported through the
// harness's output lines.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/reminders/BreakScreenContent.h"
#include "devtools/shots/PopoverShotPlan.h"
#include "ui/testkit/ShotModel.h"
#include "devtools/shots/ShotOutput.h"

namespace bexo {

struct PopoverFitShot {
    PopoverFitShot() = delete;

    // The languages the page set is drawn in when none is given, in order.
    static constexpr std::array<std::string_view, 2> kLanguages { "en", "es" };
    // Popover shots are 360 points wide, at two pixels a point.
    static constexpr int kWidth = 360;
    static constexpr double kScale = 2;

    // Creates the directory, then writes every page kind in the language,
    // or in "en" then "es" when none is given, each language followed by
    // its break screens (short break, long break, work) and its pills as
    // frames. A shot that fails says so and
    // the set goes on. An empty path or a language with anything but
    // letters, digits, "-" and "_" is refused with a failure line.
    static void writeAll(const std::filesystem::path& directory, const std::optional<std::string>& language,
        ShotOutput& output = ShotOutput::standard());

    // One page kind in one language into the directory.
    static void write(const std::string& kind, const std::string& language, const std::filesystem::path& directory,
        ShotOutput& output = ShotOutput::standard());

    // The break screen of the phase now starting, 1280 x 800 at scale 1, as
    // the frame "mac-break-<phase>-<language>.png": fixed copy and colours,
    // 25/5/15-minute lengths whatever the settings say.
    static constexpr int kBreakWidth = 1280;
    static constexpr int kBreakHeight = 800;
    static void writeBreak(
        PomodoroPhase phase, const std::string& language, ShotOutput& output = ShotOutput::standard());
    // The break screen's content for a phase, in the app's language.
    static BreakScreenContent breakContent(PomodoroPhase phase);

    // The floating pill of a variant ("focus", "hover", "break", "timesup",
    // "focus-dark") on the desktop's colour, 340 x 80 at scale 2, as the
    // frame "mac-pill-<variant>-<language>.png".
    static constexpr std::array<std::string_view, 5> kPillVariants { "focus", "hover", "break", "timesup",
        "focus-dark" };
    static constexpr int kPillWidth = 340;
    static constexpr int kPillHeight = 80;
    static void writePill(
        const std::string& variant, const std::string& language, ShotOutput& output = ShotOutput::standard());
    // Puts the pill shot's model in the variant's state; answers how many
    // seconds the clock then moves.
    static double seedPill(ShotModel& shot, const std::string& variant, const std::string& language);

    // The live-card probes print frames only (no files) in a real window off
    // every screen: the idle home page light then dark, and the card's field
    // clicked, typed into and returned, with "LIVEEDIT" lines of its layout.
    static constexpr int kLiveIdleHeight = 446;
    static constexpr int kLiveEditHeight = 560;
    static void writeLiveIdle(const std::string& language, ShotOutput& output = ShotOutput::standard());
    static void writeLiveEdit(const std::string& language, ShotOutput& output = ShotOutput::standard());
    // The "LIVEEDIT <label>: ..." lines of the first duration field under
    // `root`: its frame, font, wrapping, text and its editor's geometry (the
    // field edits itself while it has the focus), then, while it edits a
    // text, the first line's layout; "no field" without one.
    static void probeField(QWidget& root, const std::string& label, ShotOutput& output);

    // The parity set: eighteen pages, each shown in a window off screen,
    // settled for a second and printed as a frame
    // "parity-<page>-<language>.png".
    static void writeParity(const std::string& language, ShotOutput& output = ShotOutput::standard());

    // Builds the page view for a shot; none leaves the kind out. The
    // popover's menu view by default; tests put a fixture in its place.
    using ViewMaker
        = std::function<std::unique_ptr<QWidget>(const std::shared_ptr<TimerModel>&, const PopoverShotPlan&)>;
    static ViewMaker& viewMaker();
};

} // namespace bexo
