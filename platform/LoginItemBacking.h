#pragma once
// The system service that opens the app at login. Registering and
// unregistering may fail; the error text is for the log, not the user.

#include <optional>
#include <string>

namespace bexo {

class LoginItemBacking {
public:
    virtual ~LoginItemBacking() = default;

    // Registered and switched on.
    virtual bool isEnabled() const = 0;
    // The registration waits for the user's approval in the system settings.
    virtual bool needsApproval() const = 0;
    // Each gives none on success, else what went wrong.
    virtual std::optional<std::string> registerItem() = 0;
    virtual std::optional<std::string> unregisterItem() = 0;
};

} // namespace bexo
