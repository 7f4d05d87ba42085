#pragma once
// Keeps a stored document that could not be read from being lost to the next
// save. Reading stays strict (one bad slot fails the whole document), but
// before the first write after such a read the stored value is copied under
// a backup key. An existing backup is never replaced by a later unreadable
// document: the first damaged copy is the one worth keeping.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Preferences.h"

namespace bexo {

class UnreadableDocumentKeeper final {
public:
    UnreadableDocumentKeeper(std::string key, std::string backupKey, std::string_view logCategory);

    // The stored value under the key failed to read: hold it until the next
    // write. Nothing stored means nothing to keep.
    void noteUnreadable(const Preferences& defaults);
    // Call right before writing the key. Copies the held value aside (unless
    // a backup is already stored) and forgets it; logs once per damaged read.
    void beforeWrite(Preferences& defaults);

    bool holding() const { return held_.has_value(); }
    const std::string& key() const { return key_; }
    const std::string& backupKey() const { return backupKey_; }

private:
    std::string key_;
    std::string backupKey_;
    std::string logCategory_;
    std::optional<PreferenceValue> held_;
};

} // namespace bexo
