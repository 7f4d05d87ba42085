/*
 * Holds a copy of a stored value that failed to read and saves it under a backup key.
 * noteUnreadable must run while the damaged value is still stored, and beforeWrite ahead of the
 * write that replaces it.
 */
#include "app/model/UnreadableDocumentKeeper.h"

#include <utility>

#include "core/foundation/Log.h"

namespace bexo {

UnreadableDocumentKeeper::UnreadableDocumentKeeper(std::string key, std::string backupKey, std::string_view logCategory)
    : key_(std::move(key))
    , backupKey_(std::move(backupKey))
    , logCategory_(logCategory)
{
}

void UnreadableDocumentKeeper::noteUnreadable(const Preferences& defaults)
{
    held_ = defaults.storedValue(key_);
}

void UnreadableDocumentKeeper::beforeWrite(Preferences& defaults)
{
    if (!held_) return;
    PreferenceValue value = std::move(*held_);
    // Moving the value out leaves the optional filled, so without this reset later writes would
    // come through here again.
    held_.reset();
    const Log log(logCategory_);
    if (defaults.hasStoredValue(backupKey_)) {
        log.error("unreadable " + key_ + " replaced, earlier copy kept in " + backupKey_);
        return;
    }
    defaults.set(backupKey_, std::move(value));
    log.error("unreadable " + key_ + " kept aside in " + backupKey_);
}

} // namespace bexo
