#pragma once
// The screenshot launch flags: which mode a launch asks for, and the one
// entry the application start calls to run it. Without these flags the app
// starts normally and none of the harness runs.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/shots/ShotOutput.h"

namespace bexo {

class AppUpdater;
class TimerModel;

enum class ShotMode {
    pomodoroStop, // "-BexoPomodoroStopShot" <file>
    journal, // "-BexoJournalShot" <directory>
    popoverPages, // "-BexoPopoverFitShot" <directory> [language]
    parity, // ... plus "-BexoParityShot"
    liveIdle, // ... plus "-BexoLiveIdle"
    liveEdit, // ... plus "-BexoLiveEdit"
};

struct ShotLaunch {
    ShotMode mode = ShotMode::popoverPages;
    // The element after the flag's first occurrence; none when the flag is last.
    std::optional<std::string> value;
    // Popover modes: the element after the value, when there is one.
    std::optional<std::string> language;
    // Pomodoro stop card: "-BexoShotDark" anywhere.
    bool dark = false;

    // The mode the whole argument list (program path included) asks for;
    // none for a normal start. Flags match whole elements; the first of the
    // stop card, the journal and the popover flags present decides.
    static std::optional<ShotLaunch> from(const std::vector<std::string>& arguments);

    // The language of the probe modes, "en" when none was given.
    std::string probeLanguage() const { return language.value_or("en"); }
};

bool isScreenshotLaunch(const std::vector<std::string>& arguments);

// The updater the app would run with, which the popover's pictures show on
// their About page; bexo-shots sets it, none elsewhere.
std::shared_ptr<AppUpdater>& shotAppUpdater();

// Runs the mode the arguments ask for and answers the exit status: 0, or 1
// once any failure line was printed. A flag without its value writes nothing.
// `appModel` is the throwaway model the app entry builds for a screenshot
// launch (suite "bexo.pomodoro.stop.shot"), which only the stop card draws
// from. Needs a QApplication; main thread only.
int runScreenshotLaunch(
    const std::vector<std::string>& arguments, TimerModel& appModel, ShotOutput& output = ShotOutput::standard());

// Paths are taken literally, as given: only an empty one is refused, with
// the failure line "SHOT FAILED empty path".
bool acceptsShotPath(std::string_view path, ShotOutput& output);
// A language is one or more ASCII letters, digits, "-" and "_": it names
// files and a locale. Anything else is refused with a failure line.
bool isShotLanguage(std::string_view language);
bool acceptsShotLanguage(std::string_view language, ShotOutput& output);

} // namespace bexo
