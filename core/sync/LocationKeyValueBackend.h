#pragma once
// The shared key-value store as a collection of a sync location (the
// "Settings" folder of the user's location): one file per key, named by the
// key itself. Reads and writes go to a local copy at once; a worker settles
// the copy with the collection: pending writes go out (the later writer
// wins, as with any key-value store), then the listing is compared with the
// versions seen and changed items are read. Items over the location's bound,
// damaged or unreadable read as absent; names that are not keys (another
// tool's conflict copies) are ignored. The collection answering for the
// first time is the account appearing; items changed by another device are
// an outside change (reason 0). Our own writes are not reported back. A
// collection that goes missing later is out of reach: the copy stays, and
// when it comes back it is given what it lacks.
// The location may come later (a WebDAV password is read from the keyring
// first): until it is attached and answers, there is no account.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "core/sync/KeyValueBackend.h"
#include "platform/MainThreadPost.h"
#include "platform/SerialQueue.h"
#include "platform/SyncLocation.h"

namespace bexo {

class LocationKeyValueBackend final : public KeyValueBackend {
public:
    explicit LocationKeyValueBackend(PostToMain toMain);
    ~LocationKeyValueBackend() override;

    // The keys stored in the collection; anything else is ignored.
    static bool isStoredKey(std::string_view key);

    // Starts watching the location and takes a first look. A later call
    // moves to another location (none: stops): the old one is left as it
    // is, and the new one is sent what it lacks of the copy.
    void attach(std::shared_ptr<SyncLocation> location);
    // A look now (after a wake, or when the app comes to the front).
    void poke();
    // Runs work on this backend's worker (where `synchronize` belongs).
    void background(std::function<void()> work) { worker_.async(std::move(work)); }
    // Waits for what the worker has queued (tests, quitting).
    void drain() { worker_.sync(); }
    // Whether keys written or removed here have not gone out yet.
    bool hasUnsentWrites();

    bool hasAccount() const override { return account_.load(); }
    std::optional<std::string> data(const std::string& key) override;
    void setData(const std::string& key, std::string bytes) override;
    void remove(const std::string& key) override;
    bool synchronize() override;
    void onExternalChange(ExternalChange handler) override;
    void onAccountChange(std::function<void()> handler) override;

private:
    struct MainSide {
        ExternalChange externalChange;
        std::function<void()> accountChange;
    };
    enum class Outcome { settled, waiting, refused };

    void queueLook();
    // On the worker: write what waits, then read what others changed.
    Outcome settle();
    Outcome flush();
    Outcome look();
    Outcome failedToSend(SyncLocationError error);

    std::shared_ptr<SyncLocation> location_; // read and written on the worker only
    PostToMain toMain_;
    std::shared_ptr<MainSide> main_ = std::make_shared<MainSide>();
    std::atomic<bool> account_ { false };
    std::atomic<bool> lookQueued_ { false };
    bool lost_ = false; // the collection went missing after it answered (worker only)

    std::mutex mutex_; // guards the copy, the pending keys and the versions
    std::map<std::string, std::string> copy_;
    std::set<std::string> pending_; // keys written or removed here, not yet out
    std::map<std::string, std::string> versions_; // key -> version last read or written

    SerialQueue worker_ { "bexo.kvsync" }; // last: drained before the rest goes
};

} // namespace bexo
