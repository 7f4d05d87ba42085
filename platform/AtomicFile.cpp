/*
 * Replaces whole files so that a path holds either its old content or the complete new one, and
 * reads them back with a size limit. AtomicFileWriter collects pieces in a buffer, sends them to a
 * hidden temporary beside the target, and commit syncs, closes and renames it into place. A
 * negative fd_ means nothing is open any more, and error_ then holds the reason. Reading goes
 * through openRegularFile, which tells a missing file from one that cannot be used. The remaining
 * functions clear out old temporaries, create folders and move a damaged file aside.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <utility>

namespace bexo {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to be called before any other system call; the writer takes the text
// before abandon closes and unlinks.
std::string errnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// write may take less than it was given: with 100 bytes left and 60 taken, the next round offers
// the last 40. A call interrupted by a signal is repeated; after any other error errno is left for
// the caller.
bool writeAll(int fd, std::string_view bytes)
{
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// The rename itself reaches the disk only with the folder's entry. Errors are ignored, since the
// new file is already in place by then.
void syncDirectory(const fs::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileWriteResult writeFileAtomically(const fs::path& path, std::string_view bytes, unsigned mode)
{
    AtomicFileWriter writer(path, mode);
    // The result can be ignored here: a failed write closes the writer and keeps its error, which
    // commit then returns.
    writer.write(bytes);
    return writer.commit();
}

namespace {

// Pieces are gathered up to this size before they go to the kernel.
constexpr std::size_t kWriteChunk = 1 << 16;

} // namespace

AtomicFileWriter::AtomicFileWriter(fs::path path, unsigned mode)
    : path_(std::move(path))
{
    // The temporary sits in the target's own folder because rename cannot cross file systems. For
    // "state.json" the pattern is ".state.json.XXXXXX", and mkstemp writes the final name into
    // this string.
    temporary_ = (path_.parent_path() / ("." + path_.filename().string() + ".XXXXXX")).string();
    // mkstemp creates the file for its owner only, so the wanted mode is set afterwards on the
    // descriptor, unaffected by the umask. On failure the object stays usable: write returns false
    // and commit reports the error.
    fd_ = ::mkstemp(temporary_.data());
    if (fd_ < 0) {
        error_ = errnoText("create temporary");
        return;
    }
    ::fchmod(fd_, static_cast<mode_t>(mode));
}

AtomicFileWriter::~AtomicFileWriter()
{
    // Without a commit this removes the temporary and leaves the target as it was. After a commit
    // fd_ is negative and nothing happens.
    abandon();
}

void AtomicFileWriter::abandon()
{
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    fd_ = -1;
}

bool AtomicFileWriter::drain()
{
    if (!writeAll(fd_, buffer_)) {
        error_ = errnoText("write");
        abandon();
        return false;
    }
    buffer_.clear();
    return true;
}

bool AtomicFileWriter::write(std::string_view bytes)
{
    if (fd_ < 0) return false;
    // With 60000 bytes held, 10000 more would pass 65536, so the buffer goes out first and the
    // 10000 start a new one. A piece larger than the chunk skips the buffer, but only after the
    // drain, which keeps the bytes in order.
    if (buffer_.size() + bytes.size() <= kWriteChunk) {
        buffer_.append(bytes);
        return true;
    }
    if (!drain()) return false;
    if (bytes.size() <= kWriteChunk) {
        buffer_.append(bytes);
        return true;
    }
    if (!writeAll(fd_, bytes)) {
        error_ = errnoText("write");
        abandon();
        return false;
    }
    return true;
}

FileWriteResult AtomicFileWriter::commit()
{
    if (fd_ < 0) return { false, error_.empty() ? std::string("already committed") : error_ };
    if (!buffer_.empty() && !drain()) return { false, error_ };
    // The content must be on disk before the rename; otherwise a power cut could leave the final
    // name on an incomplete file.
    if (::fsync(fd_) != 0) {
        error_ = errnoText("write");
        abandon();
        return { false, error_ };
    }
    // fd_ is cleared before closing, so the destructor cannot close the same number twice. From
    // here abandon does nothing, which is why the failures below unlink the temporary themselves.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        error_ = errnoText("close");
        ::unlink(temporary_.c_str());
        return { false, error_ };
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        error_ = errnoText("rename");
        ::unlink(temporary_.c_str());
        return { false, error_ };
    }
    syncDirectory(path_.parent_path());
    // Kept as the error for a second commit, which finds fd_ negative and changes nothing.
    error_ = "already committed";
    return { true, {} };
}

// On success the caller owns the descriptor and has to close it. In every other case it is closed
// here and the result carries -1.
FileOpenResult openRegularFile(const fs::path& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer that never comes. A regular file reads the same either way.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Only a path with nothing behind it is missing; anything else is a
        // file the caller must not take for a first launch.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        if (errno == ENXIO) return { FileReadStatus::notRegular, -1, 0, "not a regular file" }; // a socket
        return { FileReadStatus::unreadable, -1, 0, errnoText("open") };
    }
    struct stat info { };
    FileOpenResult result;
    // Asks the open descriptor, not the path, so type and size belong to the very file that will
    // be read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        result = { FileReadStatus::unreadable, -1, 0, errnoText("stat") };
    } else if (S_ISDIR(info.st_mode)) {
        // A folder may hold the user's own files: left as it is.
        result = { FileReadStatus::unreadable, -1, 0, "a folder" };
    } else if (!S_ISREG(info.st_mode)) {
        result = { FileReadStatus::notRegular, -1, 0, "not a regular file" };
    } else {
        // The flag was only needed for opening, so the caller gets an ordinary blocking
        // descriptor.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return { FileReadStatus::read, fd, static_cast<std::uintmax_t>(info.st_size), {} };
    }
    ::close(fd);
    return result;
}

FileReadResult readFile(const fs::path& path, std::size_t limit)
{
    FileOpenResult opened = openRegularFile(path);
    if (opened.status != FileReadStatus::read) return { opened.status, {}, std::move(opened.error) };
    const int fd = opened.fd;
    FileReadResult result;
    // The reported size is checked first, so an oversized file is refused unread and the reserve
    // below stays within the limit.
    if (opened.size > limit) {
        result = { FileReadStatus::tooLarge, {}, {} };
    } else {
        result.status = FileReadStatus::read;
        result.bytes.reserve(static_cast<std::size_t>(opened.size));
        char buffer[65536];
        // Reads to the end rather than to the reported size. With a limit of 100, a file that was
        // 90 bytes and has grown to 120 ends as tooLarge, and what was read so far is dropped.
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                result = { FileReadStatus::unreadable, {}, errnoText("read") };
                break;
            }
            if (got == 0) break;
            // The file may grow while it is read.
            if (result.bytes.size() + static_cast<std::size_t>(got) > limit) {
                result = { FileReadStatus::tooLarge, {}, {} };
                break;
            }
            result.bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    // Missing, unreadable and too large all become nullopt; callers that must tell them apart need
    // readFile.
    FileReadResult result = readFile(path);
    if (result.status != FileReadStatus::read) return std::nullopt;
    return std::move(result.bytes);
}

int removeStaleTemporaries(const fs::path& path, double olderThanSeconds)
{
    const std::string own = path.filename().string();
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    return removeStaleTemporariesIn(folder, [&](std::string_view name) { return name == own; }, olderThanSeconds);
}

// Counts the files it removed. An error while listing the folder ends the sweep early, and the
// count so far is returned.
int removeStaleTemporariesIn(
    const fs::path& folder, const std::function<bool(std::string_view name)>& isOwnName, double olderThanSeconds)
{
    // mkstemp replaces the six X of ".<name>.XXXXXX" with letters and digits.
    constexpr std::size_t kSuffix = 7; // the dot and the six
    // ".a.b1C2d3" has 9 characters: the second dot is at 9 - 7 = 2, the last six are letters or
    // digits, and the name between the dots is "a". An empty name between them is refused by the
    // length check.
    const auto isTemporaryName = [&](const std::string& name) {
        if (name.size() <= 1 + kSuffix || name.front() != '.' || name[name.size() - kSuffix] != '.') return false;
        const bool random = std::all_of(name.end() - 6, name.end(),
            [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        return random && isOwnName(std::string_view(name).substr(1, name.size() - 1 - kSuffix));
    };
    const std::time_t now = std::time(nullptr);
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name)) continue;
        struct stat info { };
        // lstat does not follow links, so a symbolic link with a matching name is left alone.
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A recent temporary may belong to a writer still at work. One exactly as old as the limit
        // is kept, and so is one dated in the future.
        if (static_cast<double>(now - info.st_mtime) <= olderThanSeconds) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Creates missing parents first, and the comparison with the parent stops the recursion at the
// root. EEXIST is accepted because another process may have made the folder in between; the last
// check still fails if the name belongs to a file.
bool ensureDirectory(const fs::path& path, unsigned mode)
{
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    if (!path.parent_path().empty() && path.parent_path() != path && !ensureDirectory(path.parent_path(), mode))
        return false;
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    return fs::is_directory(path, error);
}

// UTC with fixed-width fields from year to second, so names carrying the stamp sort by time; it
// holds no colon or slash.
std::string fileTimeStamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc {};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Returns the new path, or nullopt both when there is nothing to keep and when the move failed.
std::optional<fs::path> keepDamagedFileAside(const fs::path& path, std::string_view stamp)
{
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    const std::string base = path.filename().string() + ".damaged-" + std::string(stamp);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The first try uses the plain stamped name, later ones add "-1" up to "-999", so files
        // kept in the same second do not collide.
        fs::path target = path.parent_path() / (attempt == 0 ? base : base + "-" + std::to_string(attempt));
        if (fs::exists(target, error)) continue;
        // link + unlink never replaces an existing target, unlike rename.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        // EEXIST means the name was taken after the check above, so the next one is tried. Any
        // other failure, such as a file system without hard links, falls back to rename.
        if (errno != EEXIST) {
            if (::rename(path.c_str(), target.c_str()) == 0) return target;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace bexo
