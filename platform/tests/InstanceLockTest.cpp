/*
 * Checks that a data folder can be owned by one process at a time and that the lock ends with its
 * holder. LockHolder forks a real second process and uses two pipes to keep the steps in order:
 * the child reports on one and waits on the other. Further tests put a FIFO or a symbolic link
 * where the lock file belongs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "FileTestSupport.h"
#include "platform/AtomicFile.h"
#include "platform/InstanceLock.h"

using namespace bexo;
using bexo::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// A second process that takes the lock on `folder`, says so on a pipe and
// holds it until its other pipe closes.
struct LockHolder {
    explicit LockHolder(const fs::path& folder)
    {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        pid = ::fork();
        // The child must close its copy of the release pipe's write end; otherwise its own read
        // would never see the end of the pipe.
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            InstanceLock lock(folder);
            const char held = lock.status() == InstanceLock::Status::held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            char ignored;
            (void)!::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        releaseFd = release[1];
        char held = 0;
        // Blocks until the child has tried the lock, so took is settled when the constructor
        // returns.
        EXPECT_EQ(::read(ready[0], &held, 1), 1);
        ::close(ready[0]);
        took = held == 'y';
    }
    // Closing the pipe lets the child's read return, and waiting for its exit means the lock is
    // gone afterwards. Resetting pid makes the destructor's second call harmless.
    void end()
    {
        if (pid <= 0) return;
        ::close(releaseFd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    ~LockHolder() { end(); }

    pid_t pid = -1;
    int releaseFd = -1;
    bool took = false;
};

} // namespace

TEST(InstanceLock, ASecondProcessFindsTheDataOwnedAndByWhom)
{
    TempFolder folder;
    // Neither "share" nor "bexo" exists yet, so the lock has to create both.
    const fs::path data = folder.path() / "share" / "bexo";
    LockHolder holder(data);
    ASSERT_TRUE(holder.took);
    struct stat info { };
    ASSERT_EQ(::stat(data.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((data / InstanceLock::fileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    {
        InstanceLock second(data);
        EXPECT_EQ(second.status(), InstanceLock::Status::heldElsewhere);
        EXPECT_EQ(second.owner(), holder.pid);
    }
    // Held for the holder's life: gone with it, even though the file stays.
    holder.end();
    InstanceLock after(data);
    EXPECT_EQ(after.status(), InstanceLock::Status::held);
    EXPECT_EQ(readWholeFile(data / InstanceLock::fileName), std::to_string(::getpid()) + "\n");
    // Another data folder is another lock.
    InstanceLock other(folder.path() / "other");
    EXPECT_EQ(other.status(), InstanceLock::Status::held);
}

TEST(InstanceLock, SomethingElseInTheLocksPlaceIsNeitherFollowedNorWaitedOn)
{
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder.path() / InstanceLock::fileName).c_str(), 0600), 0);
    // Opening a FIFO can block until another process opens its other end, so returning at all is
    // part of the check.
    EXPECT_EQ(InstanceLock(folder.path()).status(), InstanceLock::Status::failed);

    TempFolder linked;
    ASSERT_TRUE(writeFileAtomically(linked.path() / "target", "keep").ok);
    fs::create_symlink(linked.path() / "target", linked.path() / InstanceLock::fileName);
    EXPECT_EQ(InstanceLock(linked.path()).status(), InstanceLock::Status::failed);
    // A lock that followed the link would have replaced "keep" with a process id.
    EXPECT_EQ(readWholeFile(linked.path() / "target"), "keep");
}
