/*
 * Looks in the preferences first and writes a fresh identifier only on a miss, so later calls
 * return the same text.
 */
#include "app/services/SyncDeviceIdentity.h"

#include "core/foundation/Uuid.h"
#include "platform/Preferences.h"

namespace bexo {

std::string SyncDeviceIdentity::deviceID(Preferences& defaults)
{
    if (auto stored = defaults.text(key); stored && !stored->empty()) return *stored;
    std::string created = Uuid::random().text();
    defaults.setText(key, created);
    return created;
}

} // namespace bexo
