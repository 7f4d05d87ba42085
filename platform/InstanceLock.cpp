/*
 * Lets one process at a time hold a folder, through an exclusive `flock` on a file inside it. The
 * constructor does all the work: it makes the folder, opens and checks the file, tries the lock
 * without waiting, then writes its process id for a later contender to read. The open descriptor
 * is the lock, so it stays open until the destructor.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "platform/AtomicFile.h"

namespace bexo {

namespace {

// Reads `errno`, so it must run before another call can overwrite it.
std::string errnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Accepts a positive number ending at a newline or the end of the text: "4321\n" gives 4321, "43x"
// nothing. An empty file, as between the holder's truncate and write, also gives nothing.
std::optional<pid_t> writtenOwner(int fd)
{
    char text[32] {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    if (got <= 0) return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text, text + got, value);
    if (error != std::errc() || value <= 0 || (end != text + got && *end != '\n')) return std::nullopt;
    return static_cast<pid_t>(value);
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder)
{
    if (!ensureDirectory(folder)) {
        error_ = errnoText("create folder");
        return;
    }
    const std::filesystem::path file = folder / fileName;
    // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in its place is
    // neither followed nor waited on.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        error_ = errnoText("open");
        return;
    }
    struct stat info { };
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = "not a regular file";
        ::close(std::exchange(fd_, -1));
        return;
    }
    int taken = 0;
    do taken = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (taken != 0 && errno == EINTR);
    if (taken != 0) {
        if (errno == EWOULDBLOCK) {
            status_ = Status::heldElsewhere;
            // Read before the close below, while the descriptor is still open.
            owner_ = writtenOwner(fd_);
        } else {
            error_ = errnoText("flock");
        }
        ::close(std::exchange(fd_, -1));
        return;
    }
    status_ = Status::held;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncate, "678\n" written over "12345\n" would leave "5\n" behind it.
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        error_ = errnoText("write"); // the lock holds all the same
}

InstanceLock::~InstanceLock()
{
    // Closing lets go of the lock; the file stays for the next start.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace bexo
