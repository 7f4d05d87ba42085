#pragma once
// Whether this installation may use the cloud. On Linux the cloud is the
// user's sync location (a folder or a WebDAV collection): none set, no cloud.

#include <string_view>

namespace bexo {

class Preferences;

struct CloudAccess {
    CloudAccess() = delete;

    // Empty or missing: sync is off.
    static constexpr std::string_view locationKey = "bexo.sync.location";

    static bool entitled(const Preferences& defaults);
};

} // namespace bexo
