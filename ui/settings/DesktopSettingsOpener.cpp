#include "ui/settings/DesktopSettingsOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "app/settings/NotificationSwitch.h"

namespace bexo {

bool DesktopSettingsOpener::openNotificationSettings()
{
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    const auto command = NotificationSwitch::settingsCommand(desktop.toStdString(), [](const std::string& program) {
        return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
    });
    if (!command) return false;
    QStringList arguments;
    for (const std::string& argument : command->arguments) arguments << QString::fromStdString(argument);
    return QProcess::startDetached(
        QStandardPaths::findExecutable(QString::fromStdString(command->program)), arguments);
}

} // namespace bexo
