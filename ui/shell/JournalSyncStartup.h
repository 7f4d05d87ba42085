#pragma once
// Where the journal syncs, as the setting "bexo.sync.location" says: empty
// (sync off), a folder that a file-sync tool shares (an absolute path), or a
// WebDAV address (https, or http to this machine). A WebDAV password is read
// from the desktop keyring (service "Bexo", the address as the key), never
// from a file. Until a location is ready the journal's cloud stays off.
// The same location carries key-value sync (presets and Pomodoro settings)
// in its "Settings" collection; with no location there is no store.
// A keyring that does not answer within seconds is reported and asked again
// later; at quit every request under way is ended at once.

#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "app/services/SyncPasswordWait.h"
#include "core/journal/cloud/JournalCloudEngine.h"
#include "core/sync/KeyValueSyncStore.h"
#include "core/sync/LocationKeyValueBackend.h"
#include "platform/SyncLocation.h"

namespace bexo {

struct SyncLocationSetting {
    static constexpr std::string_view kKey = "bexo.sync.location";
    static constexpr const char* kKeyringService = "Bexo";

    enum class Kind { off, folder, webDav, refused };
    Kind kind = Kind::off;
    std::filesystem::path folder; // the user's folder; the journal goes in its "Journal"
    QUrl url;
    std::string reason; // why a setting was refused

    static SyncLocationSetting parse(std::string_view text);

    // A stored WebDAV address that holds a password ("https://me:secret@…",
    // from a copied or hand-edited settings file): the address without it,
    // and the password. None for anything else.
    struct PasswordInAddress {
        std::string address;
        std::string password;
    };
    static std::optional<PasswordInAddress> passwordInAddress(std::string_view text);
};

// How sync stands, for the log and the settings: kept on the main thread.
struct SyncStatus {
    bool keyringSilent = false; // the keyring did not answer; asked again later
    bool passwordRemoved = false; // a password in the stored address was taken out, and the keyring refused it
    std::optional<SyncLocationError> journal; // how the journal's location last answered; none: fine
    std::optional<Instant> lastSynced; // when a fetch or send of the journal last ended well
    bool operator==(const SyncStatus&) const = default;
};

// Where the WebDAV password is kept: the desktop keyring (Secret Service,
// through qtkeychain), or a stand-in in tests. Answers come on the main thread.
struct SyncKeyring {
    std::function<void(const QString& key, std::function<void(SyncPasswordWait::Answer)>)> read;
    // `done` gets the reason when the password was not kept.
    std::function<void(const QString& key, const QString& password,
        std::function<void(std::optional<std::string> failure)> done)>
        write;
    static SyncKeyring desktop();
};

class JournalSyncStartup {
public:
    JournalSyncStartup(std::shared_ptr<const Clock> clock, std::shared_ptr<Scheduler> mainQueue);
    ~JournalSyncStartup();

    // The key-value store over the location's "Settings" collection, made
    // on first use (only when a location is set).
    const std::shared_ptr<KeyValueSyncStore>& keyValueStore();
    // The journal centre's cloud: none until a location is ready.
    JournalCloudFactory cloudFactory();
    // Makes the locations (after the keyring answers, for WebDAV), hands
    // the settings one to the key-value store, then calls `ready` on the
    // main thread. Off or refused: `ready` is never called.
    void begin(const SyncLocationSetting& setting, std::function<void()> ready);
    // begin() on the stored text. A password in a stored address goes to the
    // keyring under the address without it, and `store` writes that address
    // over the stored one at once; sync then begins there. Where the keyring
    // refuses the password, sync stays off and the status says so.
    void beginStored(
        std::string_view stored, const std::function<void(const std::string&)>& store, std::function<void()> ready);
    // Moves sync to `setting` at once, with no restart: the requests on the
    // old location end, `move(false)` stops the journal's cloud there and
    // forgets its state, and once the new location is ready `move(true)`
    // starts it there. The key-value store moves with it. Off: both stop;
    // nothing local or remote is removed.
    void change(const SyncLocationSetting& setting, std::function<void(bool start)> move);
    // A look at the locations now (after a wake).
    void poke();
    // Quitting: ends the requests under way and refuses new ones, so that
    // no worker holds the app back; what was not sent waits for next time.
    void cancelRequests();

    const SyncKeyring& keyring() const { return keyring_; }
    const std::shared_ptr<Scheduler>& mainQueue() const { return mainQueue_; }
    void useKeyring(SyncKeyring keyring) { keyring_ = std::move(keyring); }

    const SyncStatus& status() const { return state_->status; }
    Signal<>& statusChanged() { return state_->statusChanged; }

    const std::shared_ptr<SyncLocation>& location() const { return state_->location; }

    Subscription wakeSubscription;

private:
    struct State {
        std::shared_ptr<SyncLocation> location;
        std::shared_ptr<SyncLocation> settingsLocation;
        std::shared_ptr<LocationKeyValueBackend> settings;
        std::shared_ptr<KeyValueSyncStore> store;
        std::shared_ptr<SyncPasswordWait> password;
        SyncStatus status;
        Signal<> statusChanged;
        bool cancelled = false;
        int generation = 0; // a keyring answer for an earlier setting is dropped
    };
    // On the main thread.
    static void updateStatus(State& state, const std::function<void(SyncStatus&)>& change);
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<const Clock> clock_;
    std::shared_ptr<Scheduler> mainQueue_;
    SyncKeyring keyring_ = SyncKeyring::desktop();
};

} // namespace bexo
