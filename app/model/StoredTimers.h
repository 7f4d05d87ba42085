#pragma once
// The timers as stored under "vesk.timers", a part of the model: the
// document read once at start-up, the save asked for after every change and
// written once at the end of the turn of the main queue however many changes
// ask in it, the key-value publish a change made here owes, and the keeping
// aside of a stored document that did not read. Owned by the model, which
// hands it what a save encodes and publishes; main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/model/TimerCollectionSnapshot.h"
#include "app/model/UnreadableDocumentKeeper.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/sync/StackSync.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"

namespace bexo {

class StoredTimers {
public:
    // What a save needs, owned by whoever owns the stored timers.
    struct Services {
        // The main queue, whose turn's end a save waits for.
        Scheduler& scheduler;
        Preferences& defaults;
        // The owner, held while its save runs. Expired (not yet shared, or
        // going), a save is written at once: nothing would run the turn's
        // work.
        std::function<std::weak_ptr<const void>()> owner;
        // The document of the timers as they are now, encoded; none when it
        // does not encode.
        std::function<std::optional<Bytes>()> encode;
        // Whether a change asked for now is to be published: key-value sync
        // is on and is not applying another device's desk.
        std::function<bool()> publishes;
        // Publishes the timers just written to key-value sync.
        std::function<void()> publish;
        // After every write.
        std::function<void()> wrote;
    };

    // Where an unreadable "vesk.timers" is kept before it is overwritten.
    static constexpr std::string_view kUnreadableKey = "vesk.timers.unreadable";

    explicit StoredTimers(Services services);
    StoredTimers(const StoredTimers&) = delete;
    StoredTimers& operator=(const StoredTimers&) = delete;

    // The document stored under "vesk.timers"; none when nothing is stored
    // or it does not read.
    static std::optional<TimerCollectionSnapshot> load(const Preferences& defaults);
    // The stack payload a stored document describes.
    static StackSync restoredSync(const TimerCollectionSnapshot& document);
    // The stored document at start-up. One that is stored but does not read
    // is held, so the next save does not take the user's timers with it: it
    // is copied under kUnreadableKey first.
    std::optional<TimerCollectionSnapshot> restore();
    // The stored document did not read and is held until the next save.
    bool keepsUnreadable() const { return unreadable_.holding(); }

    // Asks for "vesk.timers" to be rewritten and key-value sync to publish,
    // once at the end of this turn of the main queue however many changes
    // ask in it: encoding every slot costs the same for one change or fifty.
    void persist();
    // Writes now what persist asked for; nothing when nothing waits. For
    // whatever needs the stored value at once: termination, the end of the
    // session, a sync push, the model going (and tests reading it).
    void flush();
    bool savePending() const { return save_.scheduled(); }

private:
    // Encodes every slot into "vesk.timers"; publishes when a change asked
    // for it outside a pull.
    void write();

    Services services_;
    ScheduledWork save_;
    // A change made here (not a pull applying another device's desk) waits
    // to be published with the next write, as coming from that change.
    bool publishOwed_ = false;
    SyncTrace::Source publishSource_ = SyncTrace::Source::tick;
    UnreadableDocumentKeeper unreadable_ { std::string(TimerCollectionSnapshot::kKey), std::string(kUnreadableKey),
        "timers" };
};

} // namespace bexo
