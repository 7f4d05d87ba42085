#include "ui/shell/JournalSyncStartup.h"

#include <qt6keychain/keychain.h>

#include "core/foundation/Log.h"
#include "core/journal/cloud/JournalCloud.h"
#include "platform/FolderSyncLocation.h"
#include "platform/linux/QtMainThreadPost.h"
#include "platform/linux/WebDavSyncLocation.h"

namespace bexo {

namespace {

const Log kLog("journal-cloud");

} // namespace

SyncLocationSetting SyncLocationSetting::parse(std::string_view text)
{
    SyncLocationSetting out;
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    if (value.isEmpty()) return out;
    if (value.startsWith('/')) {
        out.kind = Kind::folder;
        out.folder = value.toStdString();
        return out;
    }
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https") {
        if (auto refused = WebDavSyncLocation::refusal(url)) {
            out.kind = Kind::refused;
            out.reason = *refused;
            return out;
        }
        out.kind = Kind::webDav;
        out.url = url;
        return out;
    }
    out.kind = Kind::refused;
    out.reason = "neither an absolute folder path nor a WebDAV address";
    return out;
}

JournalSyncStartup::JournalSyncStartup(std::shared_ptr<const Clock> clock, std::shared_ptr<Scheduler> mainQueue)
    : clock_(std::move(clock))
    , mainQueue_(std::move(mainQueue))
{
}

JournalSyncStartup::~JournalSyncStartup() = default;

const std::shared_ptr<KeyValueSyncStore>& JournalSyncStartup::keyValueStore()
{
    if (state_->store) return state_->store;
    // It has no account until the location is attached and answers.
    state_->settings = std::make_shared<LocationKeyValueBackend>(qtMainThreadPost());
    KeyValueSyncStore::Services services;
    services.scheduler = mainQueue_;
    services.toMain = qtMainThreadPost();
    services.system = state_->settings;
    std::weak_ptr<LocationKeyValueBackend> backend = state_->settings;
    services.background = [backend](std::function<void()> work) {
        if (auto b = backend.lock()) b->background(std::move(work));
    };
    state_->store = KeyValueSyncStore::make(std::move(services));
    return state_->store;
}

JournalCloudFactory JournalSyncStartup::cloudFactory()
{
    return journalCloudFactory([state = state_, clock = clock_] {
        JournalCloud::Services services;
        services.location = state->location;
        services.toMain = qtMainThreadPost();
        services.clock = clock;
        std::weak_ptr<State> weak = state;
        services.onLocationStatus = [weak, toMain = services.toMain](std::optional<SyncLocationError> answer) {
            toMain([weak, answer] {
                if (auto alive = weak.lock()) updateStatus(*alive, [&](SyncStatus& s) { s.journal = answer; });
            });
        };
        return services;
    });
}

void JournalSyncStartup::updateStatus(State& state, const std::function<void(SyncStatus&)>& change)
{
    SyncStatus next = state.status;
    change(next);
    if (next == state.status) return;
    state.status = next;
    state.statusChanged.emit();
}

void JournalSyncStartup::begin(const SyncLocationSetting& setting, std::function<void()> ready)
{
    switch (setting.kind) {
    case SyncLocationSetting::Kind::off:
        return;
    case SyncLocationSetting::Kind::refused:
        kLog.error("sync location refused: " + setting.reason);
        return;
    case SyncLocationSetting::Kind::folder:
        state_->location = std::make_shared<FolderSyncLocation>(setting.folder / "Journal");
        state_->settingsLocation = std::make_shared<FolderSyncLocation>(setting.folder / "Settings");
        keyValueStore();
        state_->settings->attach(state_->settingsLocation);
        ready();
        return;
    case SyncLocationSetting::Kind::webDav:
        break;
    }
    keyValueStore();
    // The keyring answers later, on the main thread; one that does not
    // answer soon is reported and asked again, rather than waited on.
    const QString key = setting.url.toString();
    auto reader = [key](std::function<void(SyncPasswordWait::Answer)> answer) {
        auto* job = new QKeychain::ReadPasswordJob(SyncLocationSetting::kKeyringService);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [answer](QKeychain::Job* done) {
            using Kind = SyncPasswordWait::Kind;
            switch (done->error()) {
            case QKeychain::NoError:
                answer({ Kind::found, static_cast<QKeychain::ReadPasswordJob*>(done)->textData().toStdString(), "" });
                return;
            case QKeychain::EntryNotFound:
            case QKeychain::NoBackendAvailable:
            case QKeychain::NotImplemented:
                answer({ Kind::none, "", "" });
                return;
            default:
                answer({ Kind::failed, "", done->errorString().toStdString() });
                return;
            }
        });
        job->start();
    };
    std::weak_ptr<State> weak = state_;
    SyncPasswordWait::Hooks hooks;
    hooks.ready = [weak, url = setting.url, ready](std::optional<std::string> found) {
        auto state = weak.lock();
        if (!state || state->cancelled) return;
        const QString password = found ? QString::fromStdString(*found) : QString();
        state->location
            = std::make_shared<WebDavSyncLocation>(WebDavSyncLocation::Account { url, url.userName(), password });
        state->settingsLocation = std::make_shared<WebDavSyncLocation>(
            WebDavSyncLocation::Account { url, url.userName(), password, "Settings" });
        state->settings->attach(state->settingsLocation);
        ready();
    };
    hooks.silence = [weak](bool silent) {
        if (auto state = weak.lock()) updateStatus(*state, [&](SyncStatus& s) { s.keyringSilent = silent; });
    };
    state_->password = SyncPasswordWait::start(std::move(reader), mainQueue_, std::move(hooks));
}

void JournalSyncStartup::poke()
{
    if (state_->location) state_->location->poke();
    if (state_->settings) state_->settings->poke();
}

void JournalSyncStartup::cancelRequests()
{
    state_->cancelled = true;
    if (state_->location) state_->location->cancel();
    if (state_->settingsLocation) state_->settingsLocation->cancel();
}

} // namespace bexo
