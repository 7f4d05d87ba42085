#include "ui/shell/DesktopSyncSetup.h"

#include "app/model/TimerModel.h"
#include "app/services/SyncDeviceIdentity.h"
#include "app/services/SyncPasswordKeep.h"
#include "core/foundation/Log.h"
#include "platform/linux/WebDavSyncLocation.h"
#include "ui/shell/JournalSyncStartup.h"

namespace bexo {

namespace {

const Log kLog("sync-setup");

} // namespace

DesktopSyncSetup::DesktopSyncSetup(
    std::weak_ptr<TimerModel> model, std::shared_ptr<JournalSyncStartup> startup, std::shared_ptr<const Clock> clock)
    : model_(std::move(model))
    , startup_(std::move(startup))
    , clock_(std::move(clock))
{
    statusSubscription_ = startup_->statusChanged().connect([this] {
        // Any answer from the location ends "Syncing…".
        syncing_ = false;
        changed.emit();
    });
}

DesktopSyncSetup::~DesktopSyncSetup() = default;

std::string DesktopSyncSetup::storedLocation() const
{
    auto model = model_.lock();
    if (!model) return {};
    return model->defaults().text(SyncLocationSetting::kKey).value_or("");
}

SyncStatusLine DesktopSyncSetup::status() const
{
    SyncStatusLine line;
    line.choice = SyncSettings::choiceOf(storedLocation());
    line.syncing = syncing_;
    if (keyringWaiting_ || keyringRefused_ || keyringUnanswered_) {
        // The WebDAV place waits for its password: the line tells how,
        // though no place is stored yet.
        line.choice = SyncChoice::webDav;
        line.keyringWaiting = keyringWaiting_;
        if (keyringRefused_) line.trouble = keyringRefusal_;
        if (keyringUnanswered_) line.trouble = SyncTrouble::keyringUnanswered;
        return line;
    }
    const SyncStatus& status = startup_->status();
    if (status.passwordRemoved) {
        line.trouble = SyncTrouble::passwordRemoved;
        return line;
    }
    SyncSettings::Answer answer { status.keyringSilent, status.journal };
    if (auto* webDav = dynamic_cast<WebDavSyncLocation*>(startup_->location().get())) {
        answer.certificate = webDav->hint() == WebDavSyncLocation::Hint::certificate;
        answer.notWebDav = webDav->hint() == WebDavSyncLocation::Hint::notWebDav;
    }
    line.trouble = SyncSettings::troubleOf(line.choice, answer);
    if (status.lastSynced && clock_) {
        const double seconds = clock_->now().secondsSinceReferenceDate() - status.lastSynced->secondsSinceReferenceDate();
        line.sinceLastSync = std::chrono::seconds(static_cast<long long>(std::max(0.0, seconds)));
    }
    return line;
}

std::optional<std::string> DesktopSyncSetup::apply(
    SyncChoice choice, const std::string& folder, const std::string& address, const std::string& password)
{
    const auto stored = SyncSettings::storedValue(choice, folder, address);
    if (const auto* refused = std::get_if<SyncSettings::Refused>(&stored)) return refused->line;
    const std::string value = std::get<std::string>(stored);
    ++applying_;
    // A password still with the keyring for an earlier Save is not waited on.
    keep_.reset();
    keyringWaiting_ = keyringRefused_ = keyringUnanswered_ = false;
    if (choice != SyncChoice::webDav || password.empty()) {
        take(value);
        return std::nullopt;
    }
    // The keyring keeps the password under the address, as the start reads
    // it. It may answer at once, late or never: the line says it waits, and
    // past a few seconds that it got no answer; the place is stored only once
    // the password is kept.
    keyringWaiting_ = true;
    const int applying = applying_;
    std::weak_ptr<int> alive = alive_;
    auto current = [this, alive, applying] { return !alive.expired() && applying == applying_; };
    SyncPasswordKeep::Hooks hooks;
    hooks.kept = [this, current, value] {
        if (!current()) return;
        keyringWaiting_ = keyringUnanswered_ = false;
        passwordKept.emit();
        take(value);
    };
    hooks.refused = [this, current](const std::string& reason) {
        if (!current()) return;
        keyringWaiting_ = keyringUnanswered_ = false;
        keyringRefused_ = true;
        keyringRefusal_ = SyncSettings::refusalOf(reason);
        changedNow();
    };
    hooks.silent = [this, current] {
        if (!current()) return;
        keyringWaiting_ = false;
        keyringUnanswered_ = true;
        changedNow();
    };
    const QString key = SyncLocationSetting::parse(value).url.toString();
    auto write = [key, password = QString::fromStdString(password), writer = startup_->keyring().write](
                     std::function<void(std::optional<std::string>)> done) { writer(key, password, std::move(done)); };
    changedNow();
    keep_ = SyncPasswordKeep::start(std::move(write), startup_->mainQueue(), std::move(hooks));
    return std::nullopt;
}

void DesktopSyncSetup::take(const std::string& value)
{
    auto model = model_.lock();
    if (!model) return;
    if (value.empty())
        model->defaults().remove(SyncLocationSetting::kKey);
    else
        model->defaults().setText(SyncLocationSetting::kKey, value);
    const SyncLocationSetting setting = SyncLocationSetting::parse(value);
    std::weak_ptr<TimerModel> weak = model;
    startup_->change(setting, [weak](bool start) {
        if (auto alive = weak.lock()) alive->journal().moveCloud(start);
    });
    syncing_ = setting.kind == SyncLocationSetting::Kind::folder || setting.kind == SyncLocationSetting::Kind::webDav;
    // A run that began with sync off has no key-value side yet: the quick
    // timers and the Pomodoro settings join the journal from now on.
    if (syncing_ && !model->cloudSyncLink())
        model->enableCloudSync(startup_->keyValueStore(), SyncDeviceIdentity::deviceID(model->defaults()), false);
    changedNow();
}

void DesktopSyncSetup::syncNow()
{
    auto model = model_.lock();
    if (!model || SyncSettings::choiceOf(storedLocation()) == SyncChoice::off) return;
    syncing_ = true;
    changedNow();
    startup_->poke();
    std::weak_ptr<int> alive = alive_;
    model->journal().syncNow([this, alive](bool) {
        if (alive.expired()) return;
        syncing_ = false;
        changedNow();
    });
}

void DesktopSyncSetup::changedNow() { changed.emit(); }

} // namespace bexo
