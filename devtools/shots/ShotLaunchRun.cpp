// The dispatch of a screenshot launch to its writer.

#include <filesystem>

#include "app/updates/BexoUpdater.h"
#include "devtools/shots/BexoJournalMacShot.h"
#include "devtools/shots/BexoPomodoroStopShot.h"
#include "devtools/shots/BexoPopoverFitShot.h"
#include "devtools/shots/ShotLaunch.h"
#include "platform/linux/JsonFilePreferences.h"

namespace bexo {

namespace {

int exitStatus(const ShotOutput& output)
{
    return output.failures() > 0 ? 1 : 0;
}

} // namespace

std::shared_ptr<BexoUpdater>& shotAppUpdater()
{
    static std::shared_ptr<BexoUpdater> updater;
    return updater;
}

bool acceptsShotPath(std::string_view path, ShotOutput& output)
{
    if (!path.empty()) return true;
    output.failure("SHOT FAILED empty path");
    return false;
}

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
    output.failure("SHOT FAILED language " + ShotOutput::printable(language));
    return false;
}

int runScreenshotLaunch(const std::vector<std::string>& arguments, TimerModel& appModel, ShotOutput& output)
{
    const auto launch = ShotLaunch::from(arguments);
    // A flag without its value writes nothing.
    if (!launch || !launch->value) return exitStatus(output);
    if (!acceptsShotPath(*launch->value, output)) return exitStatus(output);

    switch (launch->mode) {
    case ShotMode::pomodoroStop:
        BexoPomodoroStopShot::write(appModel,
            BexoPomodoroStopShot::storedAccent(JsonFilePreferences::standardSuitePath()),
            std::filesystem::path(*launch->value), launch->dark, output);
        break;
    case ShotMode::journal:
        BexoJournalMacShot::writeAll(std::filesystem::path(*launch->value), output);
        break;
    case ShotMode::popoverPages:
        BexoPopoverFitShot::writeAll(std::filesystem::path(*launch->value), launch->language, output);
        break;
    case ShotMode::parity:
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        BexoPopoverFitShot::writeParity(launch->probeLanguage(), output);
        break;
    case ShotMode::liveIdle:
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        BexoPopoverFitShot::writeLiveIdle(launch->probeLanguage(), output);
        break;
    case ShotMode::liveEdit:
        if (!acceptsShotLanguage(launch->probeLanguage(), output)) break;
        BexoPopoverFitShot::writeLiveEdit(launch->probeLanguage(), output);
        break;
    }
    return exitStatus(output);
}

} // namespace bexo
