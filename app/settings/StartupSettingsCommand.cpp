/*
 * Asks the shared desktop settings lookup for the startup applications page and passes both
 * arguments on unchanged.
 */
#include "app/settings/StartupSettingsCommand.h"

namespace bexo {

std::optional<ProgramCommand> StartupSettingsCommand::forDesktop(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed)
{
    return DesktopSettingsCommand::forPage(DesktopSettingsPage::startupApplications, currentDesktop, installed);
}

} // namespace bexo
