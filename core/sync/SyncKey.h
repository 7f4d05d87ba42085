#pragma once
// The keys of the sync records.

#include <string_view>

namespace bexo {

struct SyncKey {
    SyncKey() = delete;

    static constexpr std::string_view presets = "bexo.sync.v1.presets";
    // Reserved: nothing reads or writes it.
    static constexpr std::string_view session = "bexo.sync.v1.session";
    static constexpr std::string_view desk = "bexo.sync.v1.desk";
    // Reserved for the per-timer stack payload; never in the key-value store.
    static constexpr std::string_view stack = "bexo.sync.v2.stack";
    // In the local preferences, never in the key-value store.
    static constexpr std::string_view deviceID = "bexo.sync.deviceID";
};

} // namespace bexo
