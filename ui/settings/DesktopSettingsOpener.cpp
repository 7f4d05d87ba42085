/*
 * Finds the running desktop's program for a settings page and starts it detached from the app.
 * canOpen and open each look the command up anew, so a program installed or removed between the
 * two calls is noticed.
 */
#include "ui/settings/DesktopSettingsOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace bexo {

namespace {

bool onPath(const std::string& program)
{
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

std::optional<ProgramCommand> commandFor(DesktopSettingsPage page)
{
    return DesktopSettingsCommand::forPage(page, qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString(), onPath);
}

} // namespace

bool DesktopSettingsOpener::canOpen(DesktopSettingsPage page)
{
    return commandFor(page).has_value();
}

bool DesktopSettingsOpener::open(DesktopSettingsPage page)
{
    const std::optional<ProgramCommand> command = commandFor(page);
    if (!command) return false;
    QStringList arguments;
    for (const std::string& argument : command->arguments) arguments << QString::fromStdString(argument);
    // True means that the process started, not that its page appeared.
    return QProcess::startDetached(QStandardPaths::findExecutable(QString::fromStdString(command->program)), arguments);
}

} // namespace bexo
