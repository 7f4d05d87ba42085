#pragma once
// What the application delegate asks of the process and the desktop. The
// Linux shell implements it over Qt and the session bus; tests record the
// calls. Every call comes on the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/TimerModel.h"
#include "app/shell/StatusItemHandle.h"
#include "platform/SoftwareUpdater.h"

namespace bexo {

class SyncStore;

class AppPlatform {
public:
    virtual ~AppPlatform() = default;

    // ---- The process ----------------------------------------------------

    // The launch arguments, the program path first.
    virtual std::vector<std::string> arguments() const = 0;
    // Whether the process runs under a test host.
    virtual bool isTestProcess() const = 0;

    // ---- Stores and services --------------------------------------------

    // The app's own preferences.
    virtual std::shared_ptr<Preferences> standardPreferences() = 0;
    // The controller behind the update wrapper.
    virtual std::unique_ptr<SoftwareUpdater> makeSoftwareUpdater(bool startsUpdater) = 0;
    // Runs work on the main queue; callable from any thread.
    virtual void toMainQueue(std::function<void()> work) = 0;
    // The application's information dictionary (build flags).
    virtual Json information() const = 0;
    // Fills the model's services: the notification service, the
    // display-sleep assertion, the main queue, system events, sound,
    // reminders, journal, toast and the sync link.
    virtual void provideServices(TimerModel::Dependencies& services) = 0;
    // The model exists: what is handed to it after construction.
    virtual void modelBuilt(TimerModel&) { }

    // ---- The cloud --------------------------------------------------------

    // Whether the app may use the cloud: a sync location is set.
    virtual bool cloudEntitled() = 0;
    virtual void registerForRemoteNotifications() = 0;
    virtual std::shared_ptr<SyncStore> makeKeyValueSyncStore() = 0;
    // Whether turning key-value sync on also starts the journal's cloud; a
    // platform whose journal waits for its own location says no.
    virtual bool journalCloudStartsWithSync() const { return true; }

    // ---- The desktop ------------------------------------------------------

    virtual void applyColorAppIcon() = 0;
    // No taskbar entry: the app lives in the tray.
    virtual void setAccessoryPolicy() = 0;
    // Ends the process once the current work returns.
    virtual void terminate(int status) = 0;
    virtual std::unique_ptr<StatusItemHandle> makeStatusItem(std::shared_ptr<TimerModel> model) = 0;

    // ---- Termination ----------------------------------------------------

    // Stops dictation, keeping what was heard, when dictation exists.
    virtual void haltDictationKeepingText(std::string_view path) = 0;
    // Unregisters the global hot keys, when a hot-key controller is installed.
    virtual void unregisterHotkeys() = 0;
};

} // namespace bexo
