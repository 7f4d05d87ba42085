#pragma once
// The notifications the app has on the desktop's server, kept in a small
// file beside its data: the server's ids outlive the app (a quit, a crash, a
// kill), so the next run reads them back, takes back the banner of a timer
// that still rings and closes the rest. Each record names the server that
// showed it: the bus's own id and the server's unique name there, since
// another server, or the same name on a later bus, numbers its own
// notifications from 1 again.
//
// Replaced in one step; a damaged file is kept aside and read as empty.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"

namespace bexo {

struct ShownBanner {
    std::string identifier;
    std::uint32_t serverID = 0;
    std::string server;
    bool operator==(const ShownBanner&) const = default;
};

class ShownBannerFile {
public:
    static constexpr const char* kFileName = "notifications.json";
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxRecords = 64;

    explicit ShownBannerFile(std::filesystem::path path);
    // notifications.json in the app's data folder.
    static std::filesystem::path standardPath();

    const std::filesystem::path& path() const { return path_; }
    // What the last run left: empty when there is no file, it cannot be
    // read, or it is damaged (then kept aside as "<name>.damaged-<time>").
    std::vector<ShownBanner> read();
    // Refused while a damaged file that could not be moved aside is there.
    FileWriteResult write(const std::vector<ShownBanner>& banners) const;

    static std::string encode(const std::vector<ShownBanner>& banners);
    // None when the text is not such a file.
    static std::optional<std::vector<ShownBanner>> decode(std::string_view text);

private:
    std::filesystem::path path_;
    bool writesBlocked_ = false;
};

} // namespace bexo
