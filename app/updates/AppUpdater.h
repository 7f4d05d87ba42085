#pragma once
// The app's wrapper around the software-update controller: whether updates
// are on at all (the build's information flag "BexoUpdatesEnabled"), the
// start at the end of launching, whether a check can be made now and why
// starting failed. The settings pages observe it. Main thread only; the
// controller's change reports hop to the main queue first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/ModelField.h"
#include "core/foundation/Json.h"
#include "core/foundation/Log.h"
#include "core/foundation/Signal.h"
#include "platform/SoftwareUpdater.h"

namespace bexo {

class AppUpdater final : public std::enable_shared_from_this<AppUpdater> {
public:
    // The application's information dictionary, read on every use.
    using Information = std::function<Json()>;
    // Runs work on the main queue; callable from any thread.
    using MainQueue = std::function<void(std::function<void()>)>;

    static constexpr const char* kEnabledKey = "BexoUpdatesEnabled";

    static std::shared_ptr<AppUpdater> make(
        const SoftwareUpdaterFactory& makeController, Information information, MainQueue mainQueue);
    AppUpdater(const AppUpdater&) = delete;
    AppUpdater& operator=(const AppUpdater&) = delete;

    // True only when the key holds the boolean true.
    static bool updatesEnabled(const Json& information);
    bool updatesEnabled() const { return updatesEnabled(information_()); }

    // Asks the controller to start its updater, when updates are on.
    void startIfReady();

    Signal<> objectWillChange;
    SoftwareUpdater& controller() const { return *controller_; }
    ModelField<bool> canCheckForUpdates { objectWillChange, false };
    ModelField<std::optional<std::string>> startError { objectWillChange };

private:
    struct Private { };

public:
    AppUpdater(Private, Information information, MainQueue mainQueue);

private:
    void observe();

    std::unique_ptr<SoftwareUpdater> controller_;
    std::vector<Subscription> observations_;
    Log log_ { "updates" };
    Information information_;
    MainQueue mainQueue_;
};

} // namespace bexo
