#include "app/model/StoredTimers.h"

#include <utility>

namespace bexo {

StoredTimers::StoredTimers(Services services)
    : services_(std::move(services))
{
}

std::optional<TimerCollectionSnapshot> StoredTimers::load(const Preferences& defaults)
{
    return TimerCollectionSnapshot::load(defaults);
}

StackSync StoredTimers::restoredSync(const TimerCollectionSnapshot& document)
{
    return document.restoredSync();
}

std::optional<TimerCollectionSnapshot> StoredTimers::restore()
{
    auto document = load(services_.defaults);
    // Strict reading drops the whole document for one bad slot.
    if (!document && services_.defaults.hasStoredValue(TimerCollectionSnapshot::kKey))
        unreadable_.noteUnreadable(services_.defaults);
    return document;
}

void StoredTimers::persist()
{
    // A pull applying another device's desk saves it here without sending
    // it back; anything else changed here is published.
    if (services_.publishes()) {
        publishOwed_ = true;
        publishSource_ = SyncTrace::source();
    }
    if (save_.scheduled()) return;
    std::weak_ptr<const void> owner = services_.owner();
    if (owner.expired()) {
        write();
        return;
    }
    // The owner owns these stored timers: while it lives, so do they.
    save_.after(services_.scheduler, 0, [this, owner] {
        const auto held = owner.lock();
        if (!held) return;
        save_.forget();
        write();
    });
}

void StoredTimers::flush()
{
    if (!save_.scheduled()) return;
    save_.cancel();
    write();
}

void StoredTimers::write()
{
    const bool publish = std::exchange(publishOwed_, false);
    // A document that does not encode leaves the stored one in place and
    // publishes nothing.
    const auto data = services_.encode();
    if (!data) return;
    unreadable_.beforeWrite(services_.defaults);
    services_.defaults.setData(TimerCollectionSnapshot::kKey, *data);
    if (publish) {
        // Published as coming from the change that asked for it.
        SyncTraceScope source(publishSource_);
        services_.publish();
    }
    services_.wrote();
}

} // namespace bexo
