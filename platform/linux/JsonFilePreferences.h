#pragma once
// Preferences kept in one JSON file per suite under $XDG_CONFIG_HOME/bexo/
// ("preferences.json" for the app, "group.json" for the store shared with
// companion apps). Every write replaces the file atomically (mode 0600).
// Setting a value a key already holds writes nothing. Given a way to run
// work on a later turn of the main queue, the store writes at most once per
// turn, so a burst of changes costs one write; `flush()` writes what is
// pending at once (quit, termination, sleep) and so does the destructor.
// A write that fails keeps the change pending: it is tried again at the
// next change, at `flush()` and, given a scheduler, on the save back-off;
// the failure and the write that lands again are told to SaveHealth. A
// damaged file (not JSON, nested too deep, over 16 MiB) is moved aside,
// reported once, and defaults are served. A file that is there but cannot be
// read (no permission) is reported once and left in place: it is never
// replaced while it stays there.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Preferences.h"
#include "platform/SaveHealth.h"
#include "platform/Scheduler.h"

namespace bexo {

class JsonFilePreferences final : public Preferences {
public:
    // Runs work once on a later turn of the main queue.
    using LaterTurn = std::function<void(std::function<void()>)>;

    // Without `laterTurn`, each change is written before `set` returns;
    // without `retries`, a failed write waits for the next change or flush.
    explicit JsonFilePreferences(
        std::filesystem::path file, LaterTurn laterTurn = {}, std::shared_ptr<Scheduler> retries = {});
    ~JsonFilePreferences() override;

    // The standard suite and the shared application-group suite.
    static std::filesystem::path standardSuitePath();
    static std::filesystem::path groupSuitePath();

    std::optional<PreferenceValue> storedValue(std::string_view key) const override;
    void set(std::string_view key, PreferenceValue value) override;
    void remove(std::string_view key) override;
    std::vector<std::string> storedKeys() const override;

    // Writes a change not yet on disk now (also one whose write failed);
    // answers whether everything is on disk.
    bool flush();
    // A change not yet on disk: waiting for its turn, or its write failed.
    bool hasPendingWrite() const { return pending_; }
    // How many times the file was written.
    int writeCount() const { return writes_; }

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at load, if it was.
    const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
    // The last write error, empty when the last write succeeded.
    const std::string& lastWriteError() const { return lastWriteError_; }
    // Whether the file was there at load but could not be read.
    bool fileUnreadable() const { return unreadable_; }
    // Why the file that is there could not be read at load; empty when it read.
    const std::string& readError() const { return readError_; }

private:
    void load();
    bool mayWrite();
    void changedValues();
    void persist();
    void failedWrite(std::string error);

    std::filesystem::path file_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::optional<std::filesystem::path> damagedCopy_;
    std::string lastWriteError_;
    std::string readError_;
    bool writesBlocked_ = false;
    bool unreadable_ = false;
    bool blockLogged_ = false;
    LaterTurn laterTurn_;
    std::shared_ptr<Scheduler> retries_;
    SaveBackoff backoff_;
    bool pending_ = false; // values_ differ from the file
    bool queued_ = false; // a write waits for a later turn
    int writes_ = 0;
    // Lets a queued write find out that the store is gone.
    std::shared_ptr<JsonFilePreferences*> self_ = std::make_shared<JsonFilePreferences*>(this);
};

} // namespace bexo
