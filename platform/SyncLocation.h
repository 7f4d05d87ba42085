#pragma once
// The place where this device meets the user's other devices: one
// collection of named items (a folder that a file-sync tool shares, or a
// WebDAV collection). Each item has a version that changes with every
// write, so a writer can say "only if it is still the one I saw" and learn
// that someone else got there first.
//
// Calls block until the location answers (or its time-out passes) and are
// made from a worker thread, never from the main thread. Names are plain
// file names: the location refuses any with a slash, a NUL, "." or "..",
// and the listing leaves out names it did not write (temporaries, lock
// files, a file-sync tool's own).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bexo {

enum class SyncLocationError {
    conflict, // the item's version is not the one expected (HTTP 412)
    missingCollection, // the collection itself is not there
    missingItem, // no item of that name
    unreachable, // no connection, a refused connection, a DNS failure
    timedOut,
    serviceUnavailable, // the server answers that it cannot serve now (503)
    rateLimited, // too many requests (429)
    busy, // another writer holds the collection (a lock, 423)
    unauthorized, // refused credentials or no access (401, 403, EACCES)
    quotaExceeded, // no space left (507, ENOSPC)
    tooLarge, // an item or a listing over the reader's bound
    invalidName, // a name the location does not store
    cancelled, // the app is quitting: calls under way were ended, later ones are refused
    other,
};

std::string_view toText(SyncLocationError error);

struct SyncItemVersion {
    std::string name;
    std::string version; // an ETag, or the size, time and inode of a file
    bool operator==(const SyncItemVersion&) const = default;
};

struct SyncItem {
    std::string bytes;
    std::string version;
};

template <class T> using SyncResult = std::variant<T, SyncLocationError>;

inline bool succeeded(const auto& result) { return result.index() == 0; }
inline SyncLocationError errorOf(const auto& result) { return std::get<SyncLocationError>(result); }

// Which version a write expects to replace.
struct SyncPrecondition {
    static SyncPrecondition absent() { return {}; } // only when no such item exists
    static SyncPrecondition version(std::string v) { return { std::move(v) }; }
    std::optional<std::string> expected; // none: only if absent
};

class SyncLocation {
public:
    // Bounds on what the location reads back.
    static constexpr std::size_t kItemLimit = 256 * 1024;
    static constexpr std::size_t kListingLimit = 100000; // names in one collection

    virtual ~SyncLocation() = default;

    // The names in the collection, each with its version.
    virtual SyncResult<std::vector<SyncItemVersion>> list() = 0;
    virtual SyncResult<SyncItem> read(const std::string& name) = 0;
    // Writes `bytes` when the precondition holds; answers the new version.
    virtual SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when)
        = 0;
    // Removing an absent item succeeds; a missing collection is
    // `missingCollection`, never a removal done (it may come back with the
    // item in it).
    virtual SyncResult<std::monostate> remove(const std::string& name) = 0;
    // Creates the collection when it is missing.
    virtual SyncResult<std::monostate> createCollection() = 0;
    // Removes the collection and everything in it.
    virtual SyncResult<std::monostate> removeCollection() = 0;

    // Called, on any thread, when the collection may have changed; an empty
    // handler stops the calls, waiting for one under way. The handler must
    // not drop the last owner of the location (it would wait for itself).
    virtual void watch(std::function<void()> changed) = 0;
    // Asks for a look now (after a wake, or when the app is activated).
    virtual void poke() { }
    // For quitting: ends every call under way at once and refuses every
    // later one (`cancelled`), so that no worker keeps the app waiting for
    // the network. What was not sent stays pending for the next run.
    virtual void cancel() { }

    // Whether a name is one the location stores.
    static bool isValidName(std::string_view name);
};

} // namespace bexo
