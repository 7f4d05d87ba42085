#pragma once
// A file system of its own for a test that needs a disk that is full: a
// small tmpfs mounted on a temporary folder. `fill()` takes the last free
// block with a ballast file, `makeRoom()` gives the room back. Mounting
// takes root (or the right capability); where it is refused, `mounted()`
// is false and the test skips.

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bexo::testing {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = 256 * 1024)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bexo-disk-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        path_ = pattern;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty()) ::rmdir(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }

    // Writes ballast until the disk answers that it is full.
    void fill()
    {
        const std::string ballast = (path_ / ".ballast").string();
        const int fd = ::open(ballast.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const std::string block(4096, 'b');
        while (::write(fd, block.data(), block.size()) > 0) { }
        // The last partial block.
        while (::write(fd, block.data(), 1) > 0) { }
        ::close(fd);
    }
    void makeRoom() { std::filesystem::remove(path_ / ".ballast"); }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

} // namespace bexo::testing

// Skips the test where no file system can be mounted for it.
#define BEXO_REQUIRE_SMALL_DISK(disk)                                                                                  \
    if (!(disk).mounted()) GTEST_SKIP() << "no tmpfs could be mounted here (it needs root)"
