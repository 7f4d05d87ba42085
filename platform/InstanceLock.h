#pragma once
// One running copy per user owns the stored data: an exclusive flock on a
// lock file in the data folder, taken before any stored file is read and
// held for the life of the process (the kernel lets go when it ends, also
// after a kill). The holder's process id is written into the file, so a
// second copy can say which process runs.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace bexo {

class InstanceLock {
public:
    static constexpr const char* fileName = "bexo.lock";

    enum class Status {
        held, // this process holds the lock
        heldElsewhere, // another process holds it
        failed, // no lock could be taken (the folder cannot be made, no permission)
    };

    // Takes the lock on `folder`/bexo.lock without waiting, making the
    // folder (0700) and the file (0600) when missing.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Status status() const { return status_; }
    // heldElsewhere: the holder's process id as it wrote it, if it did.
    std::optional<pid_t> owner() const { return owner_; }
    // failed: why, for the log.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    Status status_ = Status::failed;
    std::optional<pid_t> owner_;
    std::string error_;
};

} // namespace bexo
