/*
 * Routes reads and writes to one backend, chosen anew on each call, and spreads that backend's
 * signals to a list of handlers. A write lands in the backend first; a delayed item then hands the
 * blocking synchronize to the background, and a refusal comes back through toMain to set the
 * flags. Observing installs the change signal at once if a store is usable, and otherwise leaves
 * that to the account signal. Callbacks hold this object weakly, so pending work does not keep it
 * alive.
 */
#include "core/sync/KeyValueSyncStore.h"

#include <cstdio>
#include <string>

namespace bexo {

std::shared_ptr<KeyValueSyncStore> KeyValueSyncStore::make(Services services, std::shared_ptr<KeyValueBackend> injected)
{
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is
    // required, because weak_from_this gives an empty pointer without it.
    return std::shared_ptr<KeyValueSyncStore>(new KeyValueSyncStore(std::move(services), std::move(injected)));
}

KeyValueSyncStore::KeyValueSyncStore(Services services, std::shared_ptr<KeyValueBackend> injected)
    : services_(std::move(services))
    , injected_(std::move(injected))
{
    if (!services_.print)
        services_.print = [](std::string_view line) {
            // A string_view need not end in a null character, so the line is written by its
            // length.
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
}

KeyValueBackend* KeyValueSyncStore::cloudStore() const
{
    // The injected store is returned before syncDisabled_ is looked at, so after a refusal it
    // still serves reads and writes, while the system store is hidden altogether.
    if (injected_) return injected_.get();
    if (!services_.system || !services_.system->hasAccount()) return nullptr;
    if (syncDisabled_) return nullptr;
    return services_.system.get();
}

std::shared_ptr<KeyValueBackend> KeyValueSyncStore::shared(KeyValueBackend* store) const
{
    return store == injected_.get() ? injected_ : services_.system;
}

std::optional<std::string> KeyValueSyncStore::data(const std::string& key)
{
    KeyValueBackend* store = cloudStore();
    if (!store) return std::nullopt;
    return store->data(key);
}

void KeyValueSyncStore::set(std::optional<std::string> bytes, const std::string& key)
{
    KeyValueBackend* store = cloudStore();
    // Without a usable store the bytes are dropped, not queued for a later account.
    if (!store) {
        printNoAccountOnce();
        return;
    }
    if (bytes)
        store->setData(key, std::move(*bytes));
    else
        store->remove(key);
    scheduleSynchronize();
}

void KeyValueSyncStore::scheduleSynchronize()
{
    KeyValueBackend* store = cloudStore();
    // An injected store passes the choice even when disabled.
    if (!store || syncDisabled_) return;
    std::weak_ptr<KeyValueSyncStore> weak = weak_from_this();
    // Weak both: a cancelled item may wait a while before it is freed.
    std::weak_ptr<KeyValueBackend> chosen = shared(store);
    // Writes at 0.0 s and 0.3 s lead to one synchronisation, at about 0.8 s.
    syncItem_.after(*services_.scheduler, kBatchDelay, [weak, chosen] {
        auto self = weak.lock();
        auto backend = chosen.lock();
        if (self && backend) self->runSynchronize(backend);
    });
}

void KeyValueSyncStore::synchronizeNow()
{
    KeyValueBackend* store = cloudStore();
    if (!store || syncDisabled_) return;
    syncItem_.cancel();
    runSynchronize(shared(store));
}

void KeyValueSyncStore::runSynchronize(const std::shared_ptr<KeyValueBackend>& store)
{
    std::weak_ptr<KeyValueSyncStore> weak = weak_from_this();
    PostToMain toMain = services_.toMain;
    services_.background([weak, store, toMain] {
        // Only tested, not locked: owning the object here could leave the background thread as its
        // last owner and destroy it there.
        if (weak.expired()) return;
        if (store->synchronize()) return;
        // The flags belong to the main thread.
        toMain([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->syncDisabled_ = true;
            self->printNoAccountOnce();
        });
    });
}

void KeyValueSyncStore::observe(ChangeHandler handler)
{
    handlers_.push_back(std::move(handler));
    watchForAccount();
    if (cloudStore()) {
        installCloudObserver();
        scheduleSynchronize();
    } else {
        printNoAccountOnce();
    }
}

void KeyValueSyncStore::watchForAccount()
{
    if (identityObserver_ || !services_.system) return;
    identityObserver_ = true;
    std::weak_ptr<KeyValueSyncStore> weak = weak_from_this();
    services_.system->onAccountChange([weak] {
        auto self = weak.lock();
        // The announcement is made at most once in this object's life. A signal that arrives while
        // no store is usable returns without using it up.
        if (!self || !self->cloudStore() || self->accountAnnounced_) return;
        // An observer added after the account appeared but before this call
        // came has installed the change observer already; the first full
        // load is still news to every handler.
        self->accountAnnounced_ = true;
        if (!self->cloudObserverInstalled_) self->installCloudObserver();
        self->scheduleSynchronize();
        self->callHandlers(true);
    });
}

void KeyValueSyncStore::installCloudObserver()
{
    if (token_) {
        cloudObserverInstalled_ = true;
        return;
    }
    KeyValueBackend* store = cloudStore();
    if (!store) return;
    cloudObserverInstalled_ = true;
    token_ = true;
    std::weak_ptr<KeyValueSyncStore> weak = weak_from_this();
    // The backend holds a single change handler, so this one registration serves the whole list.
    store->onExternalChange([weak](std::optional<std::int64_t> reason) {
        const bool firstFullLoad = reason && *reason == KeyValueBackend::initialSync;
        if (auto self = weak.lock()) self->callHandlers(firstFullLoad);
    });
}

void KeyValueSyncStore::printNoAccountOnce()
{
    if (loggedNoAccount_) return;
    loggedNoAccount_ = true;
    services_.print(kNoAccountLine);
}

void KeyValueSyncStore::callHandlers(bool firstFullLoad)
{
    // A copy: a handler may register another one.
    auto called = handlers_;
    // A handler registered during this round is first called on the next signal.
    for (auto& handler : called) handler(firstFullLoad);
}

} // namespace bexo
