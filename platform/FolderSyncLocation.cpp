#include "platform/FolderSyncLocation.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace bexo {

namespace {

// How long a writer waits for another one's lock before answering "busy".
constexpr auto kLockWait = std::chrono::seconds(2);

SyncLocationError fromErrno(int error, SyncLocationError missing)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return SyncLocationError::unauthorized;
    case ENOSPC:
    case EDQUOT:
        return SyncLocationError::quotaExceeded;
    default:
        return SyncLocationError::other;
    }
}

std::string versionOf(const struct stat& st)
{
    return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "."
        + std::to_string(st.st_mtim.tv_nsec) + "-" + std::to_string(st.st_ino);
}

bool isDirectory(const fs::path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder's lock file, held while one writer checks and replaces an item.
class FolderLock {
public:
    FolderLock(const fs::path& collection, const std::atomic<bool>& cancelled)
        : FolderLock(AT_FDCWD, (collection / FolderSyncLocation::kLockFile).c_str(), cancelled)
    {
    }
    // The lock of the folder open as `folder`, wherever it is now.
    FolderLock(int folder, const std::atomic<bool>& cancelled)
        : FolderLock(folder, FolderSyncLocation::kLockFile, cancelled)
    {
    }
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_); // releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    int error() const { return error_; }

private:
    FolderLock(int folder, const char* name, const std::atomic<bool>& cancelled)
    {
        fd_ = ::openat(folder, name, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        const auto until = std::chrono::steady_clock::now() + kLockWait;
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until || cancelled.load()) {
                error_ = errno == EWOULDBLOCK ? EBUSY : errno;
                ::close(fd_);
                fd_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    int fd_ = -1;
    int error_ = 0;
};

} // namespace

// Watches the collection, and its parent for the collection coming and
// going, on a thread of its own; calls the handler once per burst of events.
class FolderSyncLocation::Watcher {
public:
    Watcher(fs::path collection, std::function<void()> changed)
        : collection_(std::move(collection))
        , changed_(std::move(changed))
    {
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify_ < 0 || ::pipe2(stop_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        watchParent();
        watchCollection();
        thread_ = std::thread([this] { run(); });
    }
    ~Watcher()
    {
        if (stop_[1] >= 0) {
            const char c = 0;
            [[maybe_unused]] auto written = ::write(stop_[1], &c, 1);
        }
        if (thread_.joinable()) thread_.join();
        for (int fd : { inotify_, stop_[0], stop_[1] })
            if (fd >= 0) ::close(fd);
    }

private:
    void watchParent()
    {
        ::inotify_add_watch(inotify_, collection_.parent_path().c_str(),
            IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ONLYDIR);
    }

    void watchCollection()
    {
        collectionWatch_ = ::inotify_add_watch(inotify_, collection_.c_str(),
            IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    }

    void run()
    {
        alignas(struct inotify_event) char buffer[4096];
        for (;;) {
            pollfd fds[2] = { { inotify_, POLLIN, 0 }, { stop_[0], POLLIN, 0 } };
            // A collection that is not there (moved away, its disk gone) is
            // looked for again now and then: its folder may come back
            // without an event we could see.
            const int wait = collectionWatch_ < 0 ? kMissingRetryMilliseconds : -1;
            const int ready = ::poll(fds, 2, wait);
            if (ready < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (ready == 0) {
                watchParent();
                watchCollection();
                if (changed_) changed_();
                continue;
            }
            bool relevant = false;
            ssize_t n;
            while ((n = ::read(inotify_, buffer, sizeof buffer)) > 0) {
                for (char* p = buffer; p < buffer + n;) {
                    const auto* event = reinterpret_cast<const struct inotify_event*>(p);
                    const std::string name = event->len ? event->name : "";
                    // Our own lock file and temporaries are not changes.
                    if (name.empty() || name.front() != '.') relevant = true;
                    const bool ours = name == collection_.filename().string();
                    if ((event->mask & (IN_CREATE | IN_MOVED_TO)) && ours) watchCollection();
                    if (event->wd == collectionWatch_ && (event->mask & (IN_MOVE_SELF | IN_IGNORED))) {
                        // Moved away or gone: the watch must not follow the
                        // folder to its new name.
                        if (event->mask & IN_MOVE_SELF) ::inotify_rm_watch(inotify_, collectionWatch_);
                        collectionWatch_ = -1;
                    }
                    p += sizeof(struct inotify_event) + event->len;
                }
            }
            if (relevant && changed_) changed_();
        }
    }

    fs::path collection_;
    std::function<void()> changed_;
    int inotify_ = -1;
    int collectionWatch_ = -1;
    int stop_[2] = { -1, -1 };
    std::thread thread_;
};

FolderSyncLocation::FolderSyncLocation(fs::path collection)
    : collection_(std::move(collection))
{
}

FolderSyncLocation::~FolderSyncLocation() { watch({}); }

SyncResult<std::vector<SyncItemVersion>> FolderSyncLocation::list()
{
    if (refusing()) return SyncLocationError::cancelled;
    if (isDirectory(collection_) && !tidied_.exchange(true))
        removeStaleTemporariesIn(collection_, isValidName, kStaleTemporarySeconds);
    // The items are looked at through the folder that was opened, not by
    // their paths: a folder moved away meanwhile would otherwise read as
    // emptied, every item removed.
    const int fd = ::open(collection_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fromErrno(errno, SyncLocationError::missingCollection);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return fromErrno(error, SyncLocationError::missingCollection);
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        return fromErrno(error, SyncLocationError::missingCollection);
    }
    std::vector<SyncItemVersion> out;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            const int error = errno;
            if (error == 0) break;
            ::closedir(dir);
            return fromErrno(error, SyncLocationError::missingCollection);
        }
        const std::string name = entry->d_name;
        if (!isValidName(name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (out.size() >= kListingLimit) {
            ::closedir(dir);
            return SyncLocationError::tooLarge;
        }
        out.push_back({ name, versionOf(st) });
    }
    ::closedir(dir);
    // Moved away (or replaced) while it was read: what was read is no
    // longer the collection.
    struct stat now {};
    if (::stat(collection_.c_str(), &now) != 0 || now.st_dev != opened.st_dev || now.st_ino != opened.st_ino)
        return SyncLocationError::missingCollection;
    return out;
}

SyncResult<SyncItem> FolderSyncLocation::read(const std::string& name)
{
    if (refusing()) return SyncLocationError::cancelled;
    if (!isValidName(name)) return SyncLocationError::invalidName;
    if (!isDirectory(collection_)) return SyncLocationError::missingCollection;
    const int fd = ::open((collection_ / name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return fromErrno(errno, SyncLocationError::missingItem);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return SyncLocationError::other;
    }
    if (static_cast<std::size_t>(st.st_size) > kItemLimit) {
        ::close(fd);
        return SyncLocationError::tooLarge;
    }
    SyncItem item;
    item.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < item.bytes.size()) {
        const ssize_t n = ::read(fd, item.bytes.data() + got, item.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A file that grew or shrank while read is read again at the next look.
    if (got != item.bytes.size()) return SyncLocationError::other;
    item.version = versionOf(st);
    return item;
}

SyncResult<std::string> FolderSyncLocation::write(
    const std::string& name, std::string_view bytes, const SyncPrecondition& when)
{
    if (refusing()) return SyncLocationError::cancelled;
    if (!isValidName(name)) return SyncLocationError::invalidName;
    if (!isDirectory(collection_)) return SyncLocationError::missingCollection;
    FolderLock lock(collection_, cancelled_);
    if (!lock.held())
        return refusing()               ? SyncLocationError::cancelled
            : lock.error() == EBUSY ? SyncLocationError::busy
                                     : fromErrno(lock.error(), SyncLocationError::missingCollection);
    const fs::path path = collection_ / name;
    struct stat st {};
    const bool exists = ::lstat(path.c_str(), &st) == 0;
    if (when.expected) {
        if (!exists) return SyncLocationError::missingItem;
        if (versionOf(st) != *when.expected) return SyncLocationError::conflict;
    } else if (exists) {
        return SyncLocationError::conflict;
    }
    errno = 0;
    if (!writeFileAtomically(path, bytes).ok) return fromErrno(errno, SyncLocationError::missingCollection);
    if (::lstat(path.c_str(), &st) != 0) return SyncLocationError::other;
    return versionOf(st);
}

SyncResult<std::monostate> FolderSyncLocation::remove(const std::string& name)
{
    if (refusing()) return SyncLocationError::cancelled;
    if (!isValidName(name)) return SyncLocationError::invalidName;
    // A missing folder is not one without the item: the item may be in it
    // when it comes back (moved away, its disk unmounted), so nothing was
    // removed. The item is looked for in the folder that was opened, so a
    // folder moved away meanwhile is removed from or told missing, never
    // taken for one without it.
    const int folder = ::open(collection_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fromErrno(errno, SyncLocationError::missingCollection);
    SyncResult<std::monostate> result = std::monostate {};
    {
        FolderLock lock(folder, cancelled_);
        if (!lock.held())
            result = refusing()             ? SyncLocationError::cancelled
                : lock.error() == EBUSY ? SyncLocationError::busy
                                         : fromErrno(lock.error(), SyncLocationError::other);
        else if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
            result = fromErrno(errno, SyncLocationError::other);
    }
    ::close(folder);
    return result;
}

SyncResult<std::monostate> FolderSyncLocation::createCollection()
{
    if (refusing()) return SyncLocationError::cancelled;
    if (isDirectory(collection_)) return std::monostate {};
    errno = 0;
    if (!ensureDirectory(collection_)) {
        // Something else by that name (a plain file) is not a collection.
        if (errno == EEXIST) return SyncLocationError::other;
        return fromErrno(errno, SyncLocationError::missingCollection);
    }
    return std::monostate {};
}

SyncResult<std::monostate> FolderSyncLocation::removeCollection()
{
    if (refusing()) return SyncLocationError::cancelled;
    std::error_code error;
    fs::remove_all(collection_, error);
    if (error) return fromErrno(error.value(), SyncLocationError::missingCollection);
    return std::monostate {};
}

void FolderSyncLocation::cancel() { cancelled_ = true; }

void FolderSyncLocation::watch(std::function<void()> changed)
{
    std::lock_guard lock(watchLock_);
    watcher_.reset();
    if (changed) watcher_ = std::make_unique<Watcher>(collection_, std::move(changed));
}

} // namespace bexo
