#pragma once
// The root record of the journal file: the snapshot, the runs in progress
// and the achievements already shown on this device.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/journal/JournalPending.h"
#include "core/journal/JournalSnapshot.h"

namespace bexo {

struct JournalDisk {
    JournalSnapshot snapshot;
    std::vector<JournalPending> pendings;
    std::vector<std::string> presented; // raw texts of achievement identifiers

    bool operator==(const JournalDisk&) const = default;

    // Dates as milliseconds since 1970; every key required.
    Json toJson() const;
    static std::optional<JournalDisk> fromJson(const Json& json, std::string* failedKey = nullptr);

    // The file's bytes: sorted keys at every level, no spacing, forward
    // slashes escaped as "\/". None when a number in the image is not finite:
    // the encoder would write it as null, and the file would not read back.
    std::optional<std::string> encodeFile() const;

    // The same bytes handed to `sink` piece by piece, one record at a time,
    // so that a large journal is never held whole as text. Stops at the
    // first number that is not finite (false) or piece the sink refuses.
    enum class StreamOutcome { written, notFinite, sinkFailed };
    StreamOutcome streamFile(const std::function<bool(std::string_view)>& sink) const;
    static std::optional<JournalDisk> decodeFile(std::string_view bytes);
};

} // namespace bexo
