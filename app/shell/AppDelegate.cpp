#include "app/shell/AppDelegate.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/services/SyncDeviceIdentity.h"
#include "app/settings/StoredSettings.h"
#include "core/design/Accent.h"
#include "core/foundation/Log.h"
#include "core/presets/PresetDefaults.h"
#include "core/presets/PresetStore.h"

namespace bexo {

namespace {

const Log kLog("shell");

// Weak, so the process-wide references never keep the model or the updater
// alive past the event loop that serves them.
std::weak_ptr<TimerModel>& runningModelSlot()
{
    static std::weak_ptr<TimerModel> model;
    return model;
}

std::weak_ptr<AppUpdater>& runningUpdaterSlot()
{
    static std::weak_ptr<AppUpdater> updater;
    return updater;
}

} // namespace

AppDelegate::AppDelegate(AppPlatform& platform)
    : platform_(platform)
{
    // 1. The updater comes first, before the settings defaults exist.
    updater_ = AppUpdater::make([this](bool starts) { return platform_.makeSoftwareUpdater(starts); },
        [this] { return platform_.information(); },
        [this](std::function<void()> work) { platform_.toMainQueue(std::move(work)); });

    // 2. No status item until launching finishes in a normal run.
    statusItem_.reset();

    // 3. and 4. The standard preferences and their defaults.
    std::shared_ptr<Preferences> standard = platform_.standardPreferences();
    StoredSettings::registerDefaults(*standard);

    // 5. and 6. The model, in the standard preferences.
    TimerModel::Dependencies d;
    d.presets = std::make_shared<PresetStore>(*standard, PresetDefaults::presetsKey);
    d.notifier = nullptr;
    d.clock = std::make_shared<SystemClock>();
    d.autoTick = true;
    d.defaults = standard;
    platform_.provideServices(d);
    std::shared_ptr<SystemEvents> events = d.systemEvents;
    model_ = TimerModel::make(std::move(d));
    platform_.modelBuilt(*model_);

    if (!platform_.isTestProcess() && platform_.cloudEntitled()) {
        platform_.registerForRemoteNotifications();
        const std::string deviceID = SyncDeviceIdentity::deviceID(model_->defaults());
        model_->enableCloudSync(platform_.makeKeyValueSyncStore(), deviceID, platform_.journalCloudStartsWithSync());
    }

    // 7. The intents reach the model through this.
    runningModelSlot() = model_;

    // Termination runs the release list once, whatever ends the process.
    if (events) terminateObserver_ = events->willTerminate.connect([this] { applicationWillTerminate(); });

    // 9.
    runningUpdaterSlot() = updater_;
}

AppDelegate::~AppDelegate() = default;

std::shared_ptr<TimerModel> AppDelegate::runningModel()
{
    return runningModelSlot().lock();
}

std::shared_ptr<AppUpdater> AppDelegate::runningUpdater()
{
    return runningUpdaterSlot().lock();
}

void AppDelegate::applicationWillFinishLaunching()
{
    setAccentSoftCoral(true);
    platform_.applyColorAppIcon();
    platform_.setAccessoryPolicy();
}

void AppDelegate::applicationDidFinishLaunching()
{
    platform_.applyColorAppIcon();
    platform_.setAccessoryPolicy();

    statusItem_ = platform_.makeStatusItem(model_);

    std::set<std::string> liveIDs;
    for (const auto& slot : model_->slots.get())
        if (slot->isActive()) liveIDs.insert(slot->id.text());
    model_->notifications().clearStale(liveIDs);
    // What an earlier run left on screen: a ringing timer's banner is taken
    // back, the rest close.
    std::vector<std::pair<Uuid, std::string>> ringing;
    for (const auto& slot : model_->slots.get())
        if (slot->alarming.get()) ringing.emplace_back(slot->id, slot->notificationTitle());
    model_->notifications().takeBackEarlierBanners(ringing);

    updater_->startIfReady();

    if (activationPending_) {
        activationPending_ = false;
        if (statusItem_) statusItem_->openPopover();
    }
}

void AppDelegate::applicationWillTerminate()
{
    if (terminated_) return;
    terminated_ = true;
    platform_.haltDictationKeepingText("quit");
    model_->keepAwake().release();
    if (SoundPlayer* sound = model_->sound()) sound->stopAlarm();
    platform_.unregisterHotkeys();
    model_->journal().flushToDisk();
    kLog.info("terminated");
}

void AppDelegate::activate()
{
    if (statusItem_)
        statusItem_->openPopover();
    else
        activationPending_ = true;
}

} // namespace bexo
