#pragma once
// Journal items as cloud records and back: one record type per item, its
// name and its fields, fixed because the phone app reads and writes the
// same records. Builders start from the record as the server last
// confirmed it when its system fields are given, so a field that is only
// written when present keeps the server's value otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal/JournalAchievement.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalThought.h"
#include "core/journal/JournalWaterShare.h"
#include "core/journal/cloud/CloudRecord.h"

namespace bexo {

// A failed save as the sync engine reports it: a domain and a code (the
// cloud database's own codes; see JournalCloudRecovery), the server's copy
// of the record when the error carries one, and per-item errors of a
// partial failure in their order.
struct CloudError {
    static constexpr std::string_view kCloudDomain = "CKErrorDomain";
    enum Code : int {
        networkUnavailable = 3,
        networkFailure = 4,
        serviceUnavailable = 6,
        requestRateLimited = 7,
        notAuthenticated = 9,
        unknownItem = 11,
        serverRecordChanged = 14,
        zoneBusy = 23,
        quotaExceeded = 25,
        zoneNotFound = 26,
        internalError = 1,
    };

    std::string domain { kCloudDomain };
    int code = internalError;
    std::optional<CloudRecord> serverRecord;
    std::vector<CloudError> partial;
};

struct JournalCloudRecords {
    JournalCloudRecords() = delete;

    static constexpr std::string_view entryType = "JournalEntry";
    static constexpr std::string_view achievementType = "JournalAchievement";
    static constexpr std::string_view waterType = "JournalWater";
    static constexpr std::string_view thoughtType = "JournalThought";

    static std::string recordName(const JournalEntry& entry);
    static std::string recordName(const JournalAchievement& achievement);
    static std::string recordName(const JournalWaterShare& share);
    static std::string recordName(const JournalThought& thought);

    // Archived system fields that do not open are ignored: the record is new.
    static CloudRecord record(const JournalEntry& entry, const std::optional<std::string>& systemFields);
    static CloudRecord record(const JournalAchievement& achievement, const std::optional<std::string>& systemFields);
    static CloudRecord record(const JournalWaterShare& share, const std::optional<std::string>& systemFields);
    static CloudRecord record(const JournalThought& thought, const std::optional<std::string>& systemFields);

    // A required field missing, of another type or outside its texts: none.
    static std::optional<JournalEntry> entry(const CloudRecord& record);
    static std::optional<JournalAchievement> achievement(const CloudRecord& record);
    static std::optional<JournalWaterShare> water(const CloudRecord& record);
    static std::optional<JournalThought> thought(const CloudRecord& record);

    // The server's copy of the record in a failed save, searched in the
    // error itself, then in its partial errors in order.
    static std::optional<CloudRecord> serverRecord(const CloudError& error);
};

} // namespace bexo
