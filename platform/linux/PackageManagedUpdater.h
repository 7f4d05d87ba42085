#pragma once
// Linux has no self-updater: the package manager that installed Bexo
// updates it. This controller offers no check and refuses to start.

#include "platform/SoftwareUpdater.h"

namespace bexo {

class PackageManagedUpdater final : public SoftwareUpdater {
public:
    static constexpr const char* kStartRefusal = "Bexo is updated by your package manager.";

    std::optional<std::string> start() override { return std::string(kStartRefusal); }
    bool canCheckForUpdates() const override { return false; }
    bool automaticallyDownloadsUpdates() const override { return false; }
    bool automaticallyChecksForUpdates() const override { return false; }
};

} // namespace bexo
