#pragma once
// Reads the journal file record by record: the file is read as a stream
// and each record's object is parsed, decoded and dropped before the next,
// so a large journal never stands in memory as one JSON document. A record that
// does not read is left out with its bytes as the file held them, and the
// rest still reads; a record whose identity comes again is taken once, the
// copies joined as a sync merge joins them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/journal/store/JournalDisk.h"

namespace bexo {

struct JournalFileRead {
    enum class Status {
        read, // `disk` holds every record that read
        missing, // no file: an empty journal
        unreadable, // there but out of reach (no permission, an I/O error, a folder): left as it is
        damaged, // not a journal as a whole (broken JSON, a list missing, a FIFO): kept aside
    };
    Status status = Status::missing;
    JournalDisk disk;
    // The records that did not read, as a file of the journal's own shape
    // holding only them; none when every record read.
    std::optional<std::string> setAside;
    int setAsideCount = 0;
    // Records left out because an earlier one had their identity.
    int repeatedCount = 0;
    std::string error; // for the log when not read
};

JournalFileRead readJournalFile(const std::filesystem::path& file);
// The same reading of bytes already in memory.
JournalFileRead readJournalBytes(std::string_view bytes);

} // namespace bexo
