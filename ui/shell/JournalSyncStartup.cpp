/*
 * Brings journal sync up on a folder or a WebDAV server, and moves it while the app runs. A stored
 * text is parsed into a setting, begin() builds one location for the journal and one for the
 * settings, and a callback then tells the owner the cloud can start; for WebDAV that happens only
 * after the keyring has been asked for a password. All of it works on one shared State, which late
 * callbacks hold weakly and check by generation, so answers meant for an earlier location are
 * dropped. change() must tear the old place down before begin() runs again.
 */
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

// Surrounding blanks are dropped first. Empty text leaves the default setting, a leading "/" means
// a folder, and http or https means WebDAV unless the location class refuses the URL. A relative
// path such as "Sync/Bexo" has no such scheme and is refused with a reason.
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

// Splits a password out of a web address. User "ann" with password "p%20w" gives the password "p
// w" and an address that keeps only "ann". No value means there was nothing to move: another
// scheme, or no password. Whether WebDAV would refuse the address is not checked here.
std::optional<SyncLocationSetting::PasswordInAddress> SyncLocationSetting::passwordInAddress(std::string_view text)
{
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme != "http" && scheme != "https") || url.password().isEmpty()) return std::nullopt;
    PasswordInAddress found;
    found.password = url.password(QUrl::FullyDecoded).toStdString();
    url.setPassword(QString());
    // Without a user name the whole user part is cleared, so no bare "@" stays in the address.
    if (url.userName().isEmpty()) url.setUserInfo(QString());
    found.address = url.toString(QUrl::FullyEncoded).toStdString();
    return found;
}

// Both functions start a QKeychain job that deletes itself after finishing, and answer later
// through the callback. The finished handler has no receiver object, so it runs even if the
// startup is gone; callers must guard their own state.
SyncKeyring SyncKeyring::desktop()
{
    SyncKeyring keyring;
    keyring.read = [](const QString& key, std::function<void(SyncPasswordWait::Answer)> answer) {
        auto* job = new QKeychain::ReadPasswordJob(SyncLocationSetting::kKeyringService);
        job->setAutoDelete(true);
        // Without a keyring the job fails rather than falling back to plain-text storage.
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [answer](QKeychain::Job* done) {
            using Kind = SyncPasswordWait::Kind;
            switch (done->error()) {
            case QKeychain::NoError:
                answer({ Kind::found, static_cast<QKeychain::ReadPasswordJob*>(done)->textData().toStdString(), "" });
                return;
            // No entry and no keyring both count as "no password", which lets the WebDAV start go
            // on with an empty one. Other errors, such as a denied access, are reported as failed.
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
    keyring.write = [](const QString& key, const QString& password,
                        std::function<void(std::optional<std::string>)> done) {
        auto* job = new QKeychain::WritePasswordJob(SyncLocationSetting::kKeyringService);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, [done](QKeychain::Job* finished) {
            // The prefix lets whoever reads the reason tell a missing keyring from one that
            // refused.
            if (finished->error() == QKeychain::NoError)
                done(std::nullopt);
            else if (finished->error() == QKeychain::NoBackendAvailable)
                done("no keyring: " + finished->errorString().toStdString());
            else
                done(finished->errorString().toStdString());
        });
        job->start();
    };
    return keyring;
}

JournalSyncStartup::JournalSyncStartup(std::shared_ptr<const Clock> clock, std::shared_ptr<Scheduler> mainQueue)
    : clock_(std::move(clock))
    , mainQueue_(std::move(mainQueue))
{
}

// The cloud factory holds State strongly, so State can outlive this object and a weak pointer to
// it may still lock. Callbacks that captured `this` rely on the raised generation to stop before
// using it.
JournalSyncStartup::~JournalSyncStartup()
{
    // A keyring answer still on its way finds the startup gone.
    ++state_->generation;
}

// Built on first use and then kept, so it survives every change of location; only the backend's
// attached location is swapped. `settings` is set together with `store`, which is why begin()
// calls this before attaching.
const std::shared_ptr<KeyValueSyncStore>& JournalSyncStartup::keyValueStore()
{
    if (state_->store) return state_->store;
    // It has no account until the location is attached and answers.
    state_->settings = std::make_shared<LocationKeyValueBackend>(qtMainThreadPost());
    KeyValueSyncStore::Services services;
    services.scheduler = mainQueue_;
    services.toMain = qtMainThreadPost();
    services.system = state_->settings;
    // Held weakly, so queued work does not keep the backend alive; work given after it is gone is
    // dropped.
    std::weak_ptr<LocationKeyValueBackend> backend = state_->settings;
    services.background = [backend](std::function<void()> work) {
        if (auto b = backend.lock()) b->background(std::move(work));
    };
    state_->store = KeyValueSyncStore::make(std::move(services));
    return state_->store;
}

// The location is read when the lambda runs, not when the factory is made, so a cloud built after
// change() gets the new place. State must therefore hold its location before the owner is told to
// start.
JournalCloudFactory JournalSyncStartup::cloudFactory()
{
    return journalCloudFactory([state = state_, clock = clock_, scheduler = mainQueue_] {
        JournalCloud::Services services;
        services.location = state->location;
        services.toMain = qtMainThreadPost();
        services.clock = clock;
        services.scheduler = scheduler;
        std::weak_ptr<State> weak = state;
        // The answer is posted to the main thread before State is touched, so status needs no
        // lock. The weak pointer keeps a running cloud from prolonging State's life.
        services.onLocationStatus = [weak, toMain = services.toMain](std::optional<SyncLocationError> answer) {
            toMain([weak, answer] {
                if (auto alive = weak.lock()) updateStatus(*alive, [&](SyncStatus& s) { s.journal = answer; });
            });
        };
        services.onSynced = [weak, toMain = services.toMain, clock] {
            toMain([weak, clock] {
                auto alive = weak.lock();
                if (alive && clock) updateStatus(*alive, [&](SyncStatus& s) { s.lastSynced = clock->now(); });
            });
        };
        return services;
    });
}

// The change is made on a copy, and listeners are told only if something differs, so the same
// error reported twice emits once. The new status is in place before the signal, so a listener can
// read it.
void JournalSyncStartup::updateStatus(State& state, const std::function<void(SyncStatus&)>& change)
{
    SyncStatus next = state.status;
    change(next);
    if (next == state.status) return;
    state.status = next;
    state.statusChanged.emit();
}

// Starts from the stored text. A password found in it goes to the keyring first, and begin() then
// reads it back under the same key, the URL without the password. If the keyring fails, `ready` is
// never called, the password is already out of the stored text, and the status says it was
// removed.
void JournalSyncStartup::beginStored(
    std::string_view stored, const std::function<void(const std::string&)>& store, std::function<void()> ready)
{
    auto moved = SyncLocationSetting::passwordInAddress(stored);
    if (!moved) {
        begin(SyncLocationSetting::parse(stored), std::move(ready));
        return;
    }
    // Out of the file before anything else, whatever the keyring answers.
    store(moved->address);
    kLog.error("sync address held a password; moving it to the keyring");
    const SyncLocationSetting setting = SyncLocationSetting::parse(moved->address);
    std::weak_ptr<State> weak = state_;
    // Should the user choose another place while the keyring is writing, change() raises the
    // generation and this start is abandoned.
    const int generation = state_->generation;
    keyring_.write(setting.url.toString(), QString::fromStdString(moved->password),
        [this, weak, generation, setting, ready = std::move(ready)](std::optional<std::string> failure) mutable {
            auto state = weak.lock();
            if (!state || state->generation != generation) return;
            if (failure) {
                // The reason only: never the password.
                kLog.error("the keyring did not keep the sync password; sync is off: " + *failure);
                updateStatus(*state, [](SyncStatus& s) { s.passwordRemoved = true; });
                return;
            }
            begin(setting, std::move(ready));
        });
}

// Calls `ready` once the locations exist: before returning for a folder, later for WebDAV, and not
// at all for off or refused. The caller must cope with both timings.
void JournalSyncStartup::begin(const SyncLocationSetting& setting, std::function<void()> ready)
{
    switch (setting.kind) {
    case SyncLocationSetting::Kind::off:
        return;
    case SyncLocationSetting::Kind::refused:
        kLog.error("sync location refused: " + setting.reason);
        return;
    case SyncLocationSetting::Kind::folder:
        // Journal and settings get separate subfolders of the chosen folder, so their files do not
        // mix.
        state_->location = std::make_shared<FolderSyncLocation>(setting.folder / "Journal");
        state_->settingsLocation = std::make_shared<FolderSyncLocation>(setting.folder / "Settings");
        keyValueStore();
        state_->settings->attach(state_->settingsLocation);
        ready();
        return;
    case SyncLocationSetting::Kind::webDav:
        break;
    }
    // Creates the settings backend now, since the hook below attaches to it without a check.
    keyValueStore();
    // The keyring answers later, on the main thread; one that does not
    // answer soon is reported and asked again, rather than waited on.
    const QString key = setting.url.toString();
    // The key is bound in, so the wait can ask again without knowing the address.
    auto reader = [key, read = keyring_.read](std::function<void(SyncPasswordWait::Answer)> answer) {
        read(key, std::move(answer));
    };
    std::weak_ptr<State> weak = state_;
    SyncPasswordWait::Hooks hooks;
    hooks.ready = [weak, url = setting.url, ready, generation = state_->generation](
                      std::optional<std::string> found) {
        auto state = weak.lock();
        // The weak pointer covers a State that is gone, `cancelled` a shutdown, and the generation
        // a place replaced while the keyring was being asked.
        if (!state || state->cancelled || state->generation != generation) return;
        // No password found still builds both locations, with an empty one; the server then
        // decides.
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
    // Kept in State so that change() can drop the wait by resetting it.
    state_->password = SyncPasswordWait::start(std::move(reader), mainQueue_, std::move(hooks));
}

// Moves sync to another place. The generation goes up first so pending keyring answers die, then
// the old requests are cancelled, then move(false) stops the cloud, and only after that are the
// locations released. move(true) follows once begin() has new ones, and never for off or refused.
void JournalSyncStartup::change(const SyncLocationSetting& setting, std::function<void(bool start)> move)
{
    if (state_->cancelled) return;
    ++state_->generation;
    state_->password.reset();
    // Work on the old location ends at once, so the journal's cloud stops
    // without waiting for the network.
    if (state_->location) state_->location->cancel();
    if (state_->settingsLocation) state_->settingsLocation->cancel();
    move(false);
    state_->location.reset();
    state_->settingsLocation.reset();
    // Blanked so the old place's error or last sync time is not shown for the new one.
    updateStatus(*state_, [](SyncStatus& s) { s = SyncStatus {}; });
    if (setting.kind == SyncLocationSetting::Kind::off || setting.kind == SyncLocationSetting::Kind::refused) {
        // Without a location the settings store has no account, but the store itself stays for a
        // later attach.
        if (state_->settings) state_->settings->attach(nullptr);
        if (setting.kind == SyncLocationSetting::Kind::refused)
            kLog.error("sync location refused: " + setting.reason);
        return;
    }
    begin(setting, [move] { move(true); });
}

// Nudges the journal's location and the settings backend; either may be absent when sync is off.
void JournalSyncStartup::poke()
{
    if (state_->location) state_->location->poke();
    if (state_->settings) state_->settings->poke();
}

// Final: nothing here clears `cancelled`, so later changes return at once and a late password
// builds no location. The locations are cancelled but not released, as a cloud may still be using
// them.
void JournalSyncStartup::cancelRequests()
{
    state_->cancelled = true;
    if (state_->location) state_->location->cancel();
    if (state_->settingsLocation) state_->settingsLocation->cancel();
}

} // namespace bexo
