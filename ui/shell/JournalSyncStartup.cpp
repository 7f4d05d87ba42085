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
        return services;
    });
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
        keyValueStore();
        state_->settings->attach(std::make_shared<FolderSyncLocation>(setting.folder / "Settings"));
        ready();
        return;
    case SyncLocationSetting::Kind::webDav:
        break;
    }
    keyValueStore();
    // The keyring answers later, on the main thread.
    auto* job = new QKeychain::ReadPasswordJob(SyncLocationSetting::kKeyringService);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(setting.url.toString());
    QObject::connect(job, &QKeychain::Job::finished, [state = state_, url = setting.url, ready](QKeychain::Job* done) {
            QString password;
            if (done->error() == QKeychain::NoError)
                password = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
            else
                kLog.info("no sync password in the keyring; trying without one");
            state->location
                = std::make_shared<WebDavSyncLocation>(WebDavSyncLocation::Account { url, url.userName(), password });
            state->settings->attach(std::make_shared<WebDavSyncLocation>(
                WebDavSyncLocation::Account { url, url.userName(), password, "Settings" }));
            ready();
        });
    job->start();
}

void JournalSyncStartup::poke()
{
    if (state_->location) state_->location->poke();
    if (state_->settings) state_->settings->poke();
}

} // namespace bexo
