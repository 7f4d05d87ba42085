/*
 * Texts go through settingsText, with the English wording as the key and the listed values filling
 * %@. The rules for enabling the controls are plain functions of flags, which check and
 * toggleInstall ask again before they touch the updater. An action that arrives after its control
 * should have gone off therefore does nothing.
 */
#include "app/settings/AboutContent.h"

#include "app/settings/SettingsTexts.h"
#include "app/updates/AppUpdater.h"

namespace bexo {

std::string AboutContent::bundleVersion(const Json& information)
{
    if (!information.is_object()) return {};
    const auto found = information.find(kVersionKey);
    // A version stored as a number, such as 1.2, counts as missing; testing the type first keeps
    // get from throwing.
    if (found == information.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

std::string AboutContent::versionLine(const std::string& version)
{
    return settingsText("Version %@", { version });
}

std::string AboutContent::entrySpoken(const std::string& version)
{
    return settingsText("About, Bexo, version %@", { version });
}

std::string AboutContent::cloudSpoken(const std::string& version)
{
    return settingsText("Bexo, version %@", { version });
}

std::string UpdatesDrawerContent::summary(bool downloadsAutomatically)
{
    return downloadsAutomatically ? settingsText("Automatic on") : settingsText("Automatic off");
}

std::string UpdatesDrawerContent::spoken(bool downloadsAutomatically)
{
    // The summary is already translated when it fills %@, so both halves are in one language.
    return settingsText("Updates, %@", { summary(downloadsAutomatically) });
}

std::string UpdatesDrawerContent::spokenValue(bool open)
{
    return open ? settingsText("expanded") : settingsText("collapsed");
}

std::string UpdatesDrawerContent::packageManagerLine()
{
    return settingsText("Your package manager keeps Bexo up to date.");
}

bool UpdatesDrawerContent::checkEnabled(bool updatesEnabled, bool canCheckForUpdates)
{
    return updatesEnabled && canCheckForUpdates;
}

std::optional<std::string> UpdatesDrawerContent::checkHint(bool updatesEnabled)
{
    // The hint covers only updates being off; a button disabled by canCheckForUpdates alone has
    // none.
    if (updatesEnabled) return std::nullopt;
    return settingsText("Updates are not available yet.");
}

bool UpdatesDrawerContent::installAvailable(
    bool updatesEnabled, const std::optional<std::string>& startError, bool checksAutomatically)
{
    // The presence of startError is what counts, so even an empty message makes the switch
    // unavailable.
    return updatesEnabled && !startError && checksAutomatically;
}

void UpdatesDrawerContent::check(AppUpdater& updater)
{
    if (!checkEnabled(updater.updatesEnabled(), updater.canCheckForUpdates.get())) return;
    updater.controller().checkForUpdates();
}

void UpdatesDrawerContent::toggleInstall(AppUpdater& updater)
{
    SoftwareUpdater& controller = updater.controller();
    if (!installAvailable(
            updater.updatesEnabled(), updater.startError.get(), controller.automaticallyChecksForUpdates()))
        return;
    // Read before the signal, so the value written is the opposite of what stood when the switch
    // was used, whatever observers do: true becomes false.
    const bool downloads = controller.automaticallyDownloadsUpdates();
    // Views redraw from the wrapper, which does not own this setting.
    updater.objectWillChange.emit();
    controller.setAutomaticallyDownloadsUpdates(!downloads);
}

} // namespace bexo
