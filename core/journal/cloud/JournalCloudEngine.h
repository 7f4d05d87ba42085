#pragma once
// What the journal centre asks of the cloud engine: a mirror of the journal
// that it is handed whole after local changes, requests to send and fetch,
// and a merged snapshot back, on the main thread. The engine over the user's
// sync location implements it; without a location there is none and the
// centre keeps working on its own. Nothing the location does (its folder
// gone, a server answering 404) ever clears the local journal.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalSnapshot.h"

namespace bexo {

class JournalCloudEngine {
public:
    virtual ~JournalCloudEngine() = default;

    // Receives the mirror after each merge of records from the cloud.
    std::function<void(const JournalSnapshot&)> onMerged;

    virtual void start() = 0;
    // Drops the running sync engine; the state files stay.
    virtual void stop() = 0;
    // Replaces the mirror and queues saves for what changed.
    virtual void noteLocal(const JournalSnapshot& snapshot) = 0;
    // Queues a save for every water share of the mirror.
    virtual void queueWater() = 0;
    virtual void kick() = 0;
    virtual void sendChanges() = 0;
    // The trigger names the occasion; it does not change the fetch.
    virtual void fetchChanges(std::string_view trigger) = 0;
    // Fetch, then send, now; `done` gets true when both succeeded.
    virtual void syncNow(std::function<void(bool)> done) = 0;
    // Whether a sync engine runs (started and not stopped).
    virtual bool isRunning() const = 0;
    // After stop: waits for work under way, then removes the state files, so
    // that the next engine starts afresh (on another location).
    virtual void forgetState() { }
};

// Builds the engine with its first mirror, this device and the folder that
// keeps its state files.
using JournalCloudFactory = std::function<std::unique_ptr<JournalCloudEngine>(
    const JournalSnapshot& mirror, JournalDevice device, const std::filesystem::path& stateDirectory)>;

} // namespace bexo
