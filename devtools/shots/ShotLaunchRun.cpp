// The dispatch of a screenshot launch to its writer.

#include <filesystem>

#include "app/updates/AppUpdater.h"
#include "devtools/shots/JournalPageShot.h"
#include "devtools/shots/PomodoroStopShot.h"
#include "devtools/shots/PopoverFitShot.h"
#include "devtools/shots/ShotLaunch.h"
#include "platform/linux/JsonFilePreferences.h"

namespace bexo {

namespace {

// The count in the output only grows, so one failure recorded at any point of the run makes this
// 1, however many later steps succeed.
int exitStatus(const ShotOutput& output)
{
    return output.failures() > 0 ? 1 : 0;
}

} // namespace

// Hands out a reference to one process-wide slot that starts null, so an updater assigned through
// it is what later callers get.
std::shared_ptr<AppUpdater>& shotAppUpdater()
{
    static std::shared_ptr<AppUpdater> updater;
    return updater;
}

bool acceptsShotPath(std::string_view path, ShotOutput& output)
{
    if (!path.empty()) return true;
    output.failure("SHOT FAILED empty path");
    return false;
}

// Checks the shape of the code, not whether such a language exists: "pt-BR" and "zh_Hans" pass,
// "en/x" and "en us" do not. The explicit ASCII ranges keep the answer independent of the C
// locale.
bool isShotLanguage(std::string_view language)
{
    if (language.empty()) return false;
    for (char c : language) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '_') return false;
    }
    return true;
}

bool acceptsShotLanguage(std::string_view language, ShotOutput& output)
{
    if (isShotLanguage(language)) return true;
    // The refused text may hold control characters, hence the detour through printable().
    output.failure("SHOT FAILED language " + ShotOutput::printable(language));
    return false;
}

int runScreenshotLaunch(const std::vector<std::string>& arguments, TimerModel& appModel, ShotOutput& output)
{
    const auto launch = ShotLaunch::from(arguments);
    // A flag without its value writes nothing.
    if (!launch || !launch->value) return exitStatus(output);
    // Checked once for all modes, before any writer runs; a refusal counts as a failure, so the
    // status becomes 1.
    if (!acceptsShotPath(*launch->value, output)) return exitStatus(output);

    switch (launch->mode) {
    case ShotMode::pomodoroStop:
        PomodoroStopShot::write(appModel,
            PomodoroStopShot::storedAccent(JsonFilePreferences::standardSuitePath()),
            std::filesystem::path(*launch->value), launch->dark, output);
        break;
    case ShotMode::journal:
        JournalPageShot::writeAll(std::filesystem::path(*launch->value), output);
        break;
    case ShotMode::popoverPages:
        PopoverFitShot::writeAll(std::filesystem::path(*launch->value), launch->language, output);
        break;
    case ShotMode::parity:
        // The break leaves the switch, not the function: the refusal was already counted, and the
        // shared return below turns it into status 1.
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        PopoverFitShot::writeParity(launch->probeLanguage(), output);
        break;
    case ShotMode::liveIdle:
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        PopoverFitShot::writeLiveIdle(launch->probeLanguage(), output);
        break;
    case ShotMode::liveEdit:
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        PopoverFitShot::writeLiveEdit(launch->probeLanguage(), output);
        break;
    }
    return exitStatus(output);
}

} // namespace bexo
