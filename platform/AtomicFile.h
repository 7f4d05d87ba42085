#pragma once
// Writes that never leave a half-written file: the bytes go to a temporary
// file in the same folder, are flushed to disk, then renamed over the old
// file. Every store writes through here.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace bexo {

struct FileWriteResult {
    bool ok = false;
    std::string error; // short text for the log when !ok
};

// Replaces `path` with `bytes` in one step; creates the file with `mode`.
FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600);

// The same replace for a file written piece by piece, so that a large file
// never has to be held whole in memory: the pieces go to a temporary file
// beside `path`, and `commit()` flushes it to disk and renames it over
// `path`. Until then the old file stays as it was; a writer dropped without
// a commit removes its temporary.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path path, unsigned mode = 0600);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once a write has failed; later writes do nothing.
    bool write(std::string_view bytes);
    FileWriteResult commit();

private:
    bool drain();
    void abandon();

    std::filesystem::path path_;
    std::string temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::string error_;
};

enum class FileReadStatus {
    read,
    missing, // nothing at the path: a first launch, not a fault
    unreadable, // there, but reading failed (no permission, an I/O error, a folder: left in place)
    tooLarge, // larger than the reader's limit; not read
    notRegular, // a FIFO, a device or a socket in the file's place: damaged, kept aside, never read
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::missing;
    std::string bytes; // the content when read
    std::string error; // short text for the log when unreadable
};

// Reads the whole file, telling a missing file from one that is there and
// cannot be read. A file over `limit` bytes is not read at all. The open
// never blocks: a FIFO in the file's place is refused, not waited on.
FileReadResult readFile(const std::filesystem::path& path, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Opens `path` for reading without blocking and checks that it is a
// regular file (a link to one is followed). `fd` is the open descriptor
// when `status` is read (the caller closes it), -1 otherwise; `size` is the
// file's size then.
struct FileOpenResult {
    FileReadStatus status = FileReadStatus::missing;
    int fd = -1;
    std::uintmax_t size = 0;
    std::string error;
};
FileOpenResult openRegularFile(const std::filesystem::path& path);

// The whole file, or no value when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Removes temporaries that interrupted writes of `path` left behind: files
// named like the ones writeFileAtomically makes for it, in its folder, last
// changed more than `olderThanSeconds` ago (a younger one may belong to a
// write still running in another process). Returns how many went.
int removeStaleTemporaries(const std::filesystem::path& path, double olderThanSeconds = 60);

// The same for every file of a folder whose temporaries we write: removes
// the stale ones of each name `isOwnName` accepts (the name the temporary
// stood in for), and nothing else.
int removeStaleTemporariesIn(const std::filesystem::path& folder,
    const std::function<bool(std::string_view name)>& isOwnName, double olderThanSeconds);

// Creates the folder and its missing parents; new folders get `mode`.
bool ensureDirectory(const std::filesystem::path& path, unsigned mode = 0700);

// The current UTC time as "20261231T012233Z", for names of kept-aside files.
std::string fileTimeStamp();

// Moves a damaged file aside next to itself as "<name>.damaged-<stamp>" and
// returns the new path. Never overwrites an earlier copy.
std::optional<std::filesystem::path> keepDamagedFileAside(const std::filesystem::path& path, std::string_view stamp);

} // namespace bexo
