#pragma once
// A login item in memory that counts its calls and can be told to fail or to
// hold a registration for approval.

#include "platform/LoginItemBacking.h"

namespace bexo {

class MemoryLoginItem final : public LoginItemBacking {
public:
    bool isEnabled() const override { return enabled; }
    bool needsApproval() const override { return pendingApproval; }

    std::optional<std::string> registerItem() override
    {
        ++registers;
        if (failure) return failure;
        if (approvalRequired)
            pendingApproval = true;
        else
            enabled = true;
        return std::nullopt;
    }
    std::optional<std::string> unregisterItem() override
    {
        ++unregisters;
        if (failure) return failure;
        enabled = false;
        pendingApproval = false;
        return std::nullopt;
    }

    bool enabled = false;
    bool pendingApproval = false;
    bool approvalRequired = false;
    std::optional<std::string> failure;
    int registers = 0;
    int unregisters = 0;
};

} // namespace bexo
