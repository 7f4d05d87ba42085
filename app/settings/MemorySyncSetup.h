#pragma once
// A sync set-up that only remembers: the Sync page in tests and screenshots,
// where nothing reaches the desktop's keyring or the network.

#include <optional>

#include "app/settings/SyncSetup.h"

namespace bexo {

class MemorySyncSetup final : public SyncSetup {
public:
    std::string stored;
    SyncStatusLine line;
    int syncNowCalls = 0;
    // What the keyring says to a password: none when it keeps it.
    std::optional<SyncTrouble> keyringRefuses;

    std::string storedLocation() const override { return stored; }
    SyncStatusLine status() const override
    {
        SyncStatusLine shown = line;
        shown.choice = SyncSettings::choiceOf(stored);
        // A WebDAV place whose password the keyring refused waits for it.
        if (line.trouble == SyncTrouble::noKeyring || line.trouble == SyncTrouble::keyringRefused
            || line.trouble == SyncTrouble::keyringCancelled
            || line.trouble == SyncTrouble::keyringUnanswered || line.keyringWaiting)
            shown.choice = SyncChoice::webDav;
        return shown;
    }
    std::optional<std::string> apply(SyncChoice choice, const std::string& folder, const std::string& address,
        const std::string& password) override
    {
        const auto value = SyncSettings::storedValue(choice, folder, address);
        if (const auto* refused = std::get_if<SyncSettings::Refused>(&value)) return refused->line;
        if (!password.empty() && keyringRefuses) {
            line.trouble = *keyringRefuses;
            changed.emit();
            return std::nullopt;
        }
        stored = std::get<std::string>(value);
        if (!password.empty()) passwordKept.emit();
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
