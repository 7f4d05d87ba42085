#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace bexo {

namespace fs = std::filesystem;

namespace {

std::string errnoText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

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
    const fs::path folder = path.parent_path();
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return { false, errnoText("create temporary") };
    ::fchmod(fd, static_cast<mode_t>(mode));
    bool wrote = writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string error = wrote ? std::string() : errnoText("write");
    if (::close(fd) != 0 && wrote) {
        wrote = false;
        error = errnoText("close");
    }
    if (!wrote) {
        ::unlink(pattern.c_str());
        return { false, error };
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        error = errnoText("rename");
        ::unlink(pattern.c_str());
        return { false, error };
    }
    syncDirectory(folder);
    return { true, {} };
}

std::optional<std::string> readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

bool ensureDirectory(const fs::path& path, unsigned mode)
{
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    if (!path.parent_path().empty() && path.parent_path() != path && !ensureDirectory(path.parent_path(), mode))
        return false;
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    return fs::is_directory(path, error);
}

std::string fileTimeStamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc {};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

std::optional<fs::path> keepDamagedFileAside(const fs::path& path, std::string_view stamp)
{
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    const std::string base = path.filename().string() + ".damaged-" + std::string(stamp);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path target = path.parent_path() / (attempt == 0 ? base : base + "-" + std::to_string(attempt));
        if (fs::exists(target, error)) continue;
        // link + unlink never replaces an existing target, unlike rename.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        if (errno != EEXIST) {
            if (::rename(path.c_str(), target.c_str()) == 0) return target;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace bexo
