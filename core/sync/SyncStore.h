#pragma once
// The narrow key-value store through which key-value sync reaches the
// user's other devices: bytes under a key, and a word when the store changed
// from outside. Every call is made on the main thread.

#include <functional>
#include <optional>
#include <string>

namespace bexo {

class SyncStore {
public:
    // True for a first full load (the store's initial synchronisation, or an
    // account that just became available), false for every other change.
    using ChangeHandler = std::function<void(bool firstFullLoad)>;

    virtual ~SyncStore() = default;

    virtual std::optional<std::string> data(const std::string& key) = 0;
    // No bytes removes the key.
    virtual void set(std::optional<std::string> bytes, const std::string& key) = 0;
    // Keeps the handler; it is not called at registration.
    virtual void observe(ChangeHandler handler) = 0;
};

} // namespace bexo
