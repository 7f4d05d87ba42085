#pragma once
// The software-update framework's standard controller, as the app's update
// wrapper uses it. Linux apps are updated by the package manager, so the
// Linux one never offers a check; the memory one scripts every answer.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/foundation/Signal.h"

namespace bexo {

class SoftwareUpdater {
public:
    virtual ~SoftwareUpdater() = default;

    // Starts the updater: no value on success, else the error's description.
    virtual std::optional<std::string> start() = 0;
    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    // Asks the framework to check now; it shows its own windows. Nothing
    // where no framework updates the app.
    virtual void checkForUpdates() { }
    virtual void setAutomaticallyDownloadsUpdates(bool) { }

    // Fire when the matching setting changes, with its new value. They may
    // fire on any thread.
    Signal<bool> canCheckForUpdatesChanged;
    Signal<bool> automaticallyDownloadsUpdatesChanged;
    Signal<bool> automaticallyChecksForUpdatesChanged;
};

// Makes the controller; with `startsUpdater` the controller starts its
// updater at once.
using SoftwareUpdaterFactory = std::function<std::unique_ptr<SoftwareUpdater>(bool startsUpdater)>;

} // namespace bexo
