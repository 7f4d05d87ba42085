#include "ui/settings/DesktopSettingsOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "app/settings/NotificationSwitch.h"
#include "app/settings/StartupSettingsCommand.h"

namespace bexo {

namespace {

bool onPath(const std::string& program)
{
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

bool start(const std::optional<ProgramCommand>& command)
{
    if (!command) return false;
    QStringList arguments;
    for (const std::string& argument : command->arguments) arguments << QString::fromStdString(argument);
    return QProcess::startDetached(
        QStandardPaths::findExecutable(QString::fromStdString(command->program)), arguments);
}

} // namespace

bool DesktopSettingsOpener::openNotificationSettings()
{
    return start(NotificationSwitch::settingsCommand(qgetenv("XDG_CURRENT_DESKTOP").toStdString(), onPath));
}

bool DesktopSettingsOpener::openStartupSettings()
{
    return start(StartupSettingsCommand::forDesktop(qgetenv("XDG_CURRENT_DESKTOP").toStdString(), onPath));
}

} // namespace bexo
