#pragma once
// A thought parked during a session. It is never removed: done and deleted
// are dates that can be cleared again, and a deleted thought stays as a
// tombstone so its deletion wins the merge on other devices.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalJson.h"

namespace bexo {

struct JournalThought {
    static constexpr std::size_t kTextLimit = 200; // user-perceived characters

    Uuid id;
    std::string text;
    Instant createdAt;
    std::string dayKey;
    std::optional<std::string> during;
    std::optional<Instant> doneAt;
    std::optional<Instant> deletedAt;
    Instant updatedAt; // the merge compares it
    JournalDevice device = JournalDevice::computer;

    // Without `updatedAt` it equals `createdAt`.
    JournalThought(Uuid id, std::string text, Instant createdAt, std::string dayKey, std::optional<std::string> during,
        std::optional<Instant> doneAt, std::optional<Instant> deletedAt, std::optional<Instant> updatedAt,
        JournalDevice device);
    JournalThought(Uuid id, std::string text, Instant createdAt, std::string dayKey, std::optional<std::string> during,
        std::optional<Instant> doneAt, std::optional<Instant> deletedAt, JournalDevice device);

    bool isShown() const { return !deletedAt; }
    bool isOpen() const { return !doneAt && !deletedAt; }

    // Line feeds become spaces, the ends are trimmed, at most 200 characters
    // stay; a blank text gives no value.
    static std::optional<std::string> clipped(std::string_view raw);

    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    static std::optional<JournalThought> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalThought&) const = default;

private:
    JournalThought() = default; // for decoding
};

} // namespace bexo
