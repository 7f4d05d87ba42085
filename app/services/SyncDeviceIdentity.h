#pragma once
// This installation's identifier for sync, kept in the preferences.

#include <string>
#include <string_view>

namespace bexo {

class Preferences;

struct SyncDeviceIdentity {
    SyncDeviceIdentity() = delete;

    static constexpr std::string_view key = "bexo.sync.deviceID";

    // The stored identifier; a new UUID text is created and stored when
    // none (or an empty text) is there.
    static std::string deviceID(Preferences& defaults);
};

} // namespace bexo
