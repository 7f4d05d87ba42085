#pragma once
// The application delegate's platform on Linux: Qt, the XDG folders and the
// session bus. Create it after the QApplication, on the main thread.

#include <QIcon>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/AppPlatform.h"
#include "core/foundation/Signal.h"

namespace bexo {

class JsonFilePreferences;

class LinuxAppPlatform final : public AppPlatform {
public:
    explicit LinuxAppPlatform(std::vector<std::string> arguments);
    ~LinuxAppPlatform() override;

    std::vector<std::string> arguments() const override { return arguments_; }
    bool isTestProcess() const override;

    std::shared_ptr<Preferences> standardPreferences() override;
    std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater(bool startsUpdater) override;
    void toMainQueue(std::function<void()> work) override;
    Json information() const override;
    void provideServices(TimerModel::Dependencies& services) override;
    void modelBuilt(TimerModel& model) override;

    bool cloudEntitled() override;
    void registerForRemoteNotifications() override;
    std::shared_ptr<SyncStore> makeKeyValueSyncStore() override;
    // The journal's cloud starts when its sync location is ready.
    bool journalCloudStartsWithSync() const override { return false; }

    void applyColorAppIcon() override;
    void setAccessoryPolicy() override;
    void terminate(int status) override;
    std::unique_ptr<StatusItemHandle> makeStatusItem(std::shared_ptr<TimerModel> model) override;

    void haltDictationKeepingText(std::string_view path) override;
    void unregisterHotkeys() override;

    // Writes every change not yet on disk (timers, settings, journal) now;
    // answers the error of a store that could not write, none when all is
    // stored.
    std::optional<std::string> writePendingSaves();
    // Whether quit ended with a change that could not be stored.
    bool quitWithUnsavedChanges() const { return quitUnsaved_; }

private:
    // Writes the settings changes still waiting for their turn.
    void flushSettingFiles();
    // At quit: a save that still fails is tried for a few seconds more, and
    // if it never lands the user is told.
    void settleSavesAtQuit();

    std::vector<std::string> arguments_;
    std::vector<std::shared_ptr<JsonFilePreferences>> settingFiles_;
    Subscription sleepFlush_;
    std::shared_ptr<Preferences> standard_;
    std::shared_ptr<Preferences> group_;
    std::function<void(TimerModel&)> modelBuilt_;
    // The icon is applied twice during launch and read from disk once,
    // after the launch (see applyColorAppIcon).
    std::optional<std::optional<QIcon>> colorIcon_;
    bool colorIconQueued_ = false;
    QObject colorIconTurn_;
    bool quitUnsaved_ = false;
};

} // namespace bexo
