#include "platform/linux/JsonFilePreferences.h"

#include <utility>

#include "core/foundation/Log.h"
#include "platform/AtomicFile.h"
#include "platform/XdgPaths.h"
#include "platform/linux/PreferencesDocument.h"

namespace bexo {

namespace {

constexpr Log kLog("preferences");

// Whether writing `next` over `stored` would leave the file as it is. A
// whole number read back from the file may be unsigned where the caller
// passes a signed one: those are the same; 1 and 1.0 are not.
bool writesTheSame(const PreferenceValue& stored, const PreferenceValue& next)
{
    if (stored.is_number() && next.is_number())
        return stored.is_number_float() == next.is_number_float() && stored == next;
    return stored.type() == next.type() && stored == next;
}

} // namespace

JsonFilePreferences::JsonFilePreferences(
    std::filesystem::path file, LaterTurn laterTurn, std::shared_ptr<Scheduler> retries)
    : file_(std::move(file))
    , laterTurn_(std::move(laterTurn))
    , retries_(std::move(retries))
    , backoff_(retries_.get())
{
    load();
}

JsonFilePreferences::~JsonFilePreferences()
{
    flush();
    if (pending_) SaveHealth::shared().landed(file_.string()); // nothing is left to try
}

std::filesystem::path JsonFilePreferences::standardSuitePath()
{
    return xdg::configDirectory() / "preferences.json";
}
std::filesystem::path JsonFilePreferences::groupSuitePath()
{
    return xdg::configDirectory() / "group.json";
}

void JsonFilePreferences::load()
{
    removeStaleTemporaries(file_);
    FileReadResult read = readFile(file_, preferencesdocument::maxFileBytes);
    std::string reason;
    switch (read.status) {
    case FileReadStatus::missing:
        return; // first launch
    case FileReadStatus::unreadable:
        // The user's settings are there, only out of reach: serve defaults
        // and leave the file exactly as it is.
        unreadable_ = true;
        readError_ = read.error;
        blockLogged_ = true; // this line is the one report
        kLog.error("preferences cannot be read; defaults served, file left as it is file=" + file_.string() + " "
            + read.error);
        return;
    case FileReadStatus::tooLarge:
        reason = "larger than 16 MiB";
        break;
    case FileReadStatus::notRegular:
        reason = "not a regular file";
        break;
    case FileReadStatus::read:
        if (auto values = preferencesdocument::decode(read.bytes, &reason)) {
            values_ = std::move(*values);
            return;
        }
        break;
    }
    damagedCopy_ = keepDamagedFileAside(file_, fileTimeStamp());
    writesBlocked_ = !damagedCopy_;
    kLog.error("damaged preferences kept aside (" + reason
        + ") file=" + (damagedCopy_ ? damagedCopy_->string() : file_.string() + " (could not move)"));
}

bool JsonFilePreferences::mayWrite()
{
    // A damaged file that could not be moved aside must not be overwritten.
    if (writesBlocked_) {
        if (!std::exchange(blockLogged_, true)) kLog.error("preferences not saved: damaged file still in place");
        lastWriteError_ = "a damaged settings file is in the way";
        return false;
    }
    if (unreadable_) {
        // Never replace a file that is still there and unread: this session
        // saw only defaults, not what the file holds.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(file_, error))) {
            if (!std::exchange(blockLogged_, true))
                kLog.error("preferences not saved: the file that cannot be read is left as it is");
            lastWriteError_ = "the settings file cannot be read";
            return false;
        }
        unreadable_ = false;
    }
    return true;
}

void JsonFilePreferences::changedValues()
{
    pending_ = true;
    if (!laterTurn_) {
        persist();
        return;
    }
    if (std::exchange(queued_, true)) return; // one write per turn
    laterTurn_([weak = std::weak_ptr<JsonFilePreferences*>(self_)] {
        if (auto alive = weak.lock()) (*alive)->flush();
    });
}

bool JsonFilePreferences::flush()
{
    queued_ = false;
    if (pending_) persist();
    return !pending_;
}

void JsonFilePreferences::persist()
{
    if (!mayWrite()) {
        failedWrite(lastWriteError_);
        return;
    }
    std::string text = preferencesdocument::encode(values_);
    if (text.size() > preferencesdocument::maxFileBytes) {
        // A file this large would not read back: keep the one on disk.
        lastWriteError_ = "preferences larger than 16 MiB";
        kLog.error("preferences write refused: " + lastWriteError_);
        failedWrite(lastWriteError_);
        return;
    }
    if (!ensureDirectory(file_.parent_path())) {
        lastWriteError_ = "cannot create " + file_.parent_path().string();
        kLog.error("preferences write failed: " + lastWriteError_);
        failedWrite(lastWriteError_);
        return;
    }
    FileWriteResult result = writeFileAtomically(file_, text);
    if (!result.ok) {
        // Logged once per run of failures; every retry would repeat it.
        if (lastWriteError_ != result.error) kLog.error("preferences write failed: " + result.error);
        lastWriteError_ = result.error;
        failedWrite(result.error);
        return;
    }
    if (!lastWriteError_.empty()) kLog.info("preferences written again file=" + file_.string());
    lastWriteError_.clear();
    ++writes_;
    pending_ = false;
    backoff_.landed();
    SaveHealth::shared().landed(file_.string());
}

void JsonFilePreferences::failedWrite(std::string error)
{
    // The change stays pending until a write lands.
    pending_ = true;
    SaveHealth::shared().failed(file_.string(), std::move(error));
    backoff_.failed([weak = std::weak_ptr<JsonFilePreferences*>(self_)] {
        if (auto alive = weak.lock()) (*alive)->flush();
    });
}

std::optional<PreferenceValue> JsonFilePreferences::storedValue(std::string_view key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void JsonFilePreferences::set(std::string_view key, PreferenceValue value)
{
    std::string name(key);
    // A value the reader would refuse would cost every setting at the next start.
    if (preferencesdocument::depthOf(value) > preferencesdocument::maxValueDepth) {
        kLog.error("preference refused: nested deeper than 64 levels key=" + name);
        return;
    }
    auto it = values_.find(name);
    // The same value again is no change for the file (observers still hear it).
    if (it == values_.end() || !writesTheSame(it->second, value)) {
        values_[name] = std::move(value);
        changedValues();
    }
    changed.emit(name);
}

void JsonFilePreferences::remove(std::string_view key)
{
    std::string name(key);
    if (values_.erase(name) > 0) changedValues();
    changed.emit(name);
}

std::vector<std::string> JsonFilePreferences::storedKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

} // namespace bexo
