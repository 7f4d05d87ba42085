#pragma once
// An app platform that records every call in one list and serves the model
// the rig's fakes, so a test sees the order of the delegate's steps.

#include <string>
#include <vector>

#include "app/shell/AppPlatform.h"
#include "model/ModelTestRig.h"
#include "platform/memory/InMemoryPreferences.h"

namespace bexo::testing {

class RecordingStatusItem final : public StatusItemHandle {
public:
    explicit RecordingStatusItem(std::vector<std::string>& log)
        : log_(log)
    {
    }
    void openPopover() override { log_.push_back("openPopover"); }

private:
    std::vector<std::string>& log_;
};

// Notes, when started, how many stale-banner clears came before.
class RecordingSoftwareUpdater final : public SoftwareUpdater {
public:
    RecordingSoftwareUpdater(std::vector<std::string>& log, ModelTestRig& rig)
        : log_(log)
        , rig_(rig)
    {
    }
    std::optional<std::string> start() override
    {
        ++starts;
        log_.push_back("startUpdater clears=" + std::to_string(rig_.notifications->staleClears.size()));
        return std::nullopt;
    }
    bool canCheckForUpdates() const override { return false; }
    bool automaticallyDownloadsUpdates() const override { return false; }
    bool automaticallyChecksForUpdates() const override { return false; }
    int starts = 0;

private:
    std::vector<std::string>& log_;
    ModelTestRig& rig_;
};

class RecordingAppPlatform final : public AppPlatform {
public:
    ModelTestRig rig;
    std::vector<std::string> log;
    std::vector<std::string> launchArguments { "/usr/bin/bexo" };
    bool testProcess = false;
    bool entitled = true;
    bool updatesEnabled = false;
    std::shared_ptr<InMemoryPreferences> standard = std::make_shared<InMemoryPreferences>();
    RecordingSoftwareUpdater* updater = nullptr;
    std::optional<int> terminatedWith;

    std::vector<std::string> arguments() const override { return launchArguments; }
    bool isTestProcess() const override { return testProcess; }

    std::shared_ptr<Preferences> standardPreferences() override
    {
        log.push_back("standardPreferences");
        return standard;
    }
    std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater(bool startsUpdater) override
    {
        log.push_back(std::string("makeSoftwareUpdater starts=") + (startsUpdater ? "1" : "0")
            + " defaults=" + (standard->registeredDefault("vesk.pomodoro.workMinutes") ? "1" : "0"));
        auto made = std::make_unique<RecordingSoftwareUpdater>(log, rig);
        updater = made.get();
        return made;
    }
    void toMainQueue(std::function<void()> work) override { rig.scheduler->after(0, std::move(work)); }
    Json information() const override { return Json { { "BexoUpdatesEnabled", updatesEnabled } }; }

    void provideServices(TimerModel::Dependencies& d) override
    {
        log.push_back("provideServices");
        TimerModel::Dependencies fakes = rig.dependencies(d.autoTick);
        d.notifications = fakes.notifications;
        d.sleepless = fakes.sleepless;
        d.scheduler = fakes.scheduler;
        d.systemEvents = fakes.systemEvents;
        d.appNotifications = fakes.appNotifications;
        d.sound = fakes.sound;
        d.makeReminders = fakes.makeReminders;
        d.makeJournal = fakes.makeJournal;
        d.makeToast = fakes.makeToast;
        d.makeSyncLink = fakes.makeSyncLink;
        d.calendar = fakes.calendar;
    }

    bool cloudEntitled() override
    {
        log.push_back("cloudEntitled");
        return entitled;
    }
    void registerForRemoteNotifications() override { log.push_back("registerForRemoteNotifications"); }
    std::shared_ptr<SyncStore> makeKeyValueSyncStore() override
    {
        log.push_back("makeKeyValueSyncStore");
        return nullptr;
    }

    void applyColorAppIcon() override { log.push_back("applyColorAppIcon"); }
    void setAccessoryPolicy() override { log.push_back("setAccessoryPolicy"); }
    void terminate(int status) override
    {
        log.push_back("terminate " + std::to_string(status));
        terminatedWith = status;
    }
    std::unique_ptr<StatusItemHandle> makeStatusItem(std::shared_ptr<TimerModel>) override
    {
        log.push_back("makeStatusItem clears=" + std::to_string(rig.notifications->staleClears.size()));
        return std::make_unique<RecordingStatusItem>(log);
    }

    void haltDictationKeepingText(std::string_view path) override
    {
        log.push_back("haltDictation " + std::string(path) + " released=" + std::to_string(rig.sleepless->releases)
            + " stops=" + std::to_string(rig.sound->alarmStops));
    }
    void unregisterHotkeys() override
    {
        log.push_back("unregisterHotkeys released=" + std::to_string(rig.sleepless->releases)
            + " stops=" + std::to_string(rig.sound->alarmStops));
    }
};

} // namespace bexo::testing
