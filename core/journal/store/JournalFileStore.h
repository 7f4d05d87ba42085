#pragma once
// Loads "journal.json" once and writes every later image of the journal in
// the background: bursts of saves coalesce into one write of the newest
// image, and each write replaces the file in one step. All stores share one
// serial save queue, so writes of the whole process are ordered.
//
// The file is read record by record. A record that does not read is copied
// to "journal.damaged-<stamp>.json" beside it and left out; a record whose
// identity repeats is taken once; the file is then written again with what
// was read. A file that does not read as a whole starts the journal empty,
// but it is moved aside next to itself, with a time stamp, before the first
// write could replace it.
//
// An image whose write failed stays pending (unless a newer one came): the
// next save writes the newest, and `retry()` writes it again. Each failure
// and the write that lands after one are told (setOnFailure).

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/journal/store/JournalDisk.h"

namespace bexo {

class SerialQueue;

class JournalFileStore {
public:
    static constexpr const char* fileName = "journal.json";

    explicit JournalFileStore(std::filesystem::path directory);
    // For tests: a queue of their own.
    JournalFileStore(std::filesystem::path directory, SerialQueue& queue);
    // Drops a pending image unwritten; a queued write step then does nothing.
    ~JournalFileStore();

    const std::filesystem::path& directory() const { return state_->directory; }
    std::filesystem::path file() const { return state_->directory / fileName; }

    // The image in the file, or the empty image. Waits for queued writes first.
    JournalDisk load();
    // What the last load left out and where it went, for telling the user.
    struct LoadNotice {
        int setAsideCount = 0;
        std::filesystem::path copy;
        // The file was there but did not read as a whole: the journal starts
        // empty and the file is moved aside in its folder before the first write.
        bool wholeFileUnread = false;
    };
    const LoadNotice& loadNotice() const { return loadNotice_; }
    // Hands over the newest image and returns at once.
    void save(const JournalDisk& disk);
    // Returns when every image saved before the call is on disk (or failed).
    void flush();
    // Writes again an image whose write failed; returns at once.
    void retry();
    // The error of the last write when it failed; none once one lands.
    std::optional<std::string> lastFailure() const;
    // Told on the save queue the error of each write that fails, and none
    // for the first write that lands after a failure. Set it before the first save.
    void setOnFailure(std::function<void(std::optional<std::string>)> told);

    // Called on the save queue right before each write, for tests. Set it
    // before the first save.
    void setWillWrite(std::function<void(const JournalDisk&)> hook);
    // Writes that landed so far (read after flush()); a write that failed or
    // an image that did not encode is not counted.
    int writeCount() const;

private:
    // Shared with queued write steps, which may outlive the store.
    struct State {
        std::filesystem::path directory;
        std::mutex lock;
        std::optional<JournalDisk> pending;
        bool stepQueued = false;
        std::optional<std::string> failure;
        std::function<void(std::optional<std::string>)> onFailure;
        bool keepAsideBeforeWrite = false;
        bool keepAsideFailed = false; // logged once
        // Each failure is logged once, until a write lands again.
        bool encodeFailureLogged = false;
        bool writeFailureLogged = false;
        int writes = 0;
        std::function<void(const JournalDisk&)> willWrite;
    };
    static void writeStep(State& state);
    // Queues a write step unless one is queued; under the state's lock.
    void queueStep();

    std::shared_ptr<State> state_;
    SerialQueue& saves_;
    LoadNotice loadNotice_;
};

} // namespace bexo
