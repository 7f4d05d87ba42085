#pragma once
// The key-value store that the user's devices share, as KeyValueSyncStore
// sees it: a local copy read and written at once, a blocking
// `synchronize()` that settles the copy with the other devices, and two
// signals on the main thread (the store changed from outside, with a
// reason; the account came or went). On Linux the store is the sync
// location's "Settings" collection; tests script it in memory.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace bexo {

class KeyValueBackend {
public:
    // Why the store changed from outside.
    enum Reason : std::int64_t {
        serverChange = 0,
        initialSync = 1,
        quotaViolation = 2,
        accountChange = 3,
    };
    // A missing reason is none.
    using ExternalChange = std::function<void(std::optional<std::int64_t> reason)>;

    virtual ~KeyValueBackend() = default;

    // Whether an account is there to sync with (the location answers).
    virtual bool hasAccount() const = 0;

    virtual std::optional<std::string> data(const std::string& key) = 0;
    virtual void setData(const std::string& key, std::string bytes) = 0;
    virtual void remove(const std::string& key) = 0;

    // Blocks until the local copy is settled with the other devices; false
    // when the store refuses (no account, no write access). Called from a
    // background thread.
    virtual bool synchronize() = 0;

    // Both are delivered on the main thread; setting one again replaces it.
    virtual void onExternalChange(ExternalChange handler) = 0;
    virtual void onAccountChange(std::function<void()> handler) = 0;
};

} // namespace bexo
