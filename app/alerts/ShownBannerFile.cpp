/*
 * Keeps the banners on screen in a small JSON file, so that a later run can find them again.
 * Decoding is all or nothing: one bad record rejects the whole list, and read then moves the file
 * aside and returns an empty list. If that move fails, this object refuses further writes, so the
 * damaged file is not overwritten. The block is set only by read, so read has to come before the
 * first write.
 */
#include "app/alerts/ShownBannerFile.h"

#include <limits>

#include "core/foundation/Json.h"
#include "core/foundation/Log.h"
#include "platform/XdgPaths.h"

namespace bexo {

namespace {

const Log log("notifications");

constexpr std::size_t kMaxText = 256;

} // namespace

ShownBannerFile::ShownBannerFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

std::filesystem::path ShownBannerFile::standardPath()
{
    return xdg::dataDirectory() / kFileName;
}

std::string ShownBannerFile::encode(const std::vector<ShownBanner>& banners)
{
    Json list = Json::array();
    for (const auto& banner : banners)
        list.push_back(Json { { "identifier", banner.identifier }, { "id", banner.serverID }, { "server", banner.server } });
    return Json { { "shown", list } }.dump() + "\n";
}

std::optional<std::vector<ShownBanner>> ShownBannerFile::decode(std::string_view text)
{
    const auto json = parseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    const auto list = json->find("shown");
    // Too many records reject the file as damaged; the list is not cut short.
    if (list == json->end() || !list->is_array() || list->size() > kMaxRecords) return std::nullopt;
    std::vector<ShownBanner> banners;
    for (const auto& record : *list) {
        if (!record.is_object()) return std::nullopt;
        const auto identifier = record.find("identifier");
        const auto id = record.find("id");
        const auto server = record.find("server");
        if (identifier == record.end() || !identifier->is_string() || id == record.end()
            || !id->is_number_unsigned() || server == record.end() || !server->is_string())
            return std::nullopt;
        // Only unsigned integers get this far, so -1 or 2.5 has already been refused. Reading 64
        // bits first lets the range check catch 4294967296, which a direct cast to 32 bits would
        // turn into 0.
        const auto number = id->get<std::uint64_t>();
        ShownBanner banner { identifier->get<std::string>(), 0, server->get<std::string>() };
        // Zero is no valid server number here. An empty server name is accepted, an empty
        // identifier is not, and both lengths are counted in bytes.
        if (number == 0 || number > std::numeric_limits<std::uint32_t>::max() || banner.identifier.empty()
            || banner.identifier.size() > kMaxText || banner.server.size() > kMaxText)
            return std::nullopt;
        banner.serverID = static_cast<std::uint32_t>(number);
        banners.push_back(std::move(banner));
    }
    return banners;
}

std::vector<ShownBanner> ShownBannerFile::read()
{
    FileReadResult found = readFile(path_, kMaxBytes);
    std::string reason;
    switch (found.status) {
    case FileReadStatus::missing:
        return {};
    // Not treated as damage: the file is not moved aside and writes are not blocked.
    case FileReadStatus::unreadable:
        log.error("shown notifications cannot be read; none taken back file=" + path_.string() + " " + found.error);
        return {};
    case FileReadStatus::tooLarge:
        reason = "larger than 64 KiB";
        break;
    case FileReadStatus::notRegular:
        reason = "not a regular file";
        break;
    case FileReadStatus::read:
        if (auto banners = decode(found.bytes)) return *banners;
        reason = "not a list of notifications";
        break;
    }
    const auto kept = keepDamagedFileAside(path_, fileTimeStamp());
    writesBlocked_ = !kept;
    log.error("damaged shown-notifications file kept aside (" + reason
        + ") file=" + (kept ? kept->string() : path_.string() + " (could not move)"));
    return {};
}

FileWriteResult ShownBannerFile::write(const std::vector<ShownBanner>& banners) const
{
    if (writesBlocked_) return { false, "a damaged file is in the way: " + path_.string() };
    // The directory is made first, so a write also works where it does not exist yet.
    if (!ensureDirectory(path_.parent_path())) return { false, "cannot create " + path_.parent_path().string() };
    return writeFileAtomically(path_, encode(banners));
}

} // namespace bexo
