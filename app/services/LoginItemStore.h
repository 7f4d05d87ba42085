#pragma once
// The "open at login" switch of the settings page and the welcome flow: what
// the login-item service says, and a warning under the switch when a change
// failed or waits for the user's approval.

#include <memory>
#include <optional>
#include <string>

#include "core/foundation/Signal.h"
#include "platform/LoginItemBacking.h"

namespace bexo {

class LoginItemStore {
public:
    // Reads the service's state at once.
    explicit LoginItemStore(std::shared_ptr<LoginItemBacking> backing);

    Published<bool> isEnabled;
    Published<bool> needsApproval;
    Published<std::optional<std::string>> warning;

    // Reads the service's state again.
    void refresh();
    // Registers (on) or unregisters (off); the switch then shows what the
    // service really did.
    void setEnabled(bool on);

    // The warning while the desktop holds the login item back, in the
    // current language.
    static std::string approvalWarning();
    // The warning after the login item could not be changed.
    static std::string updateFailedWarning();

    const std::shared_ptr<LoginItemBacking> backing;
};

} // namespace bexo
