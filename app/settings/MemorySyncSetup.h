#pragma once
// A sync set-up that only remembers: the Sync page in tests and screenshots,
// where nothing reaches the desktop's keyring or the network.

#include "app/settings/SyncSetup.h"

namespace bexo {

class MemorySyncSetup final : public SyncSetup {
public:
    std::string stored;
    SyncStatusLine line;
    int syncNowCalls = 0;

    std::string storedLocation() const override { return stored; }
    SyncStatusLine status() const override
    {
        SyncStatusLine shown = line;
        shown.choice = SyncSettings::choiceOf(stored);
        return shown;
    }
    std::optional<std::string> apply(SyncChoice choice, const std::string& folder, const std::string& address,
        const std::string&) override
    {
        const auto value = SyncSettings::storedValue(choice, folder, address);
        if (const auto* refused = std::get_if<SyncSettings::Refused>(&value)) return refused->line;
        stored = std::get<std::string>(value);
        changed.emit();
        return std::nullopt;
    }
    void syncNow() override
    {
        ++syncNowCalls;
        changed.emit();
    }
};

} // namespace bexo
