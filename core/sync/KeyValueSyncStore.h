#pragma once
// The sync store over the shared key-value store, while an account is
// there. Writes go to the local copy at once; synchronisation is asked for
// half a second after the last write of a burst and runs in the background.
// A refused synchronisation turns the store off for the rest of its life.
// Handlers hear outside changes, and a first full load when the account
// appears after they registered.

#include <memory>
#include <string_view>
#include <vector>

#include "core/sync/KeyValueBackend.h"
#include "core/sync/SyncStore.h"
#include "platform/MainThreadPost.h"
#include "platform/Scheduler.h"

namespace bexo {

class KeyValueSyncStore final : public SyncStore, public std::enable_shared_from_this<KeyValueSyncStore> {
public:
    static constexpr double kBatchDelay = 0.5;
    static constexpr std::string_view kNoAccountLine = "Bexo KVS skipped. No sync location.";

    struct Services {
        std::shared_ptr<Scheduler> scheduler; // the main queue
        // Runs work off the main thread (the blocking synchronize).
        std::function<void(std::function<void()>)> background;
        PostToMain toMain;
        // The system's store, used only while it has an account.
        std::shared_ptr<KeyValueBackend> system;
        // Where the no-account line goes (standard output when empty).
        std::function<void(std::string_view)> print;
    };

    // `injected`, when given, is always used, with no account check.
    static std::shared_ptr<KeyValueSyncStore> make(
        Services services, std::shared_ptr<KeyValueBackend> injected = nullptr);

    std::optional<std::string> data(const std::string& key) override;
    void set(std::optional<std::string> bytes, const std::string& key) override;
    void observe(ChangeHandler handler) override;

    void requestSynchronize() { scheduleSynchronize(); }
    // Drops a pending delayed synchronisation and synchronises now.
    void synchronizeNow();

private:
    KeyValueSyncStore(Services services, std::shared_ptr<KeyValueBackend> injected);

    KeyValueBackend* cloudStore() const;
    void scheduleSynchronize();
    void runSynchronize(const std::shared_ptr<KeyValueBackend>& store);
    void watchForAccount();
    void installCloudObserver();
    void printNoAccountOnce();
    void callHandlers(bool firstFullLoad);
    std::shared_ptr<KeyValueBackend> shared(KeyValueBackend* store) const;

    Services services_;
    std::shared_ptr<KeyValueBackend> injected_;
    std::vector<ChangeHandler> handlers_;
    bool token_ = false;
    bool syncDisabled_ = false;
    ScheduledWork syncItem_;
    bool identityObserver_ = false;
    bool cloudObserverInstalled_ = false;
    bool accountAnnounced_ = false;
    bool loggedNoAccount_ = false;
};

} // namespace bexo
