#include "platform/linux/JsonFilePreferences.h"

#include "core/foundation/Base64.h"
#include "core/foundation/Log.h"
#include "platform/AtomicFile.h"
#include "platform/XdgPaths.h"

namespace bexo {

namespace {

constexpr Log kLog("preferences");
constexpr int kFileVersion = 1;
// Bytes are written as {"$data": "<base64>"} since JSON text has no binary type.
constexpr const char* kDataTag = "$data";

PreferenceValue encodeValue(const PreferenceValue& value)
{
    if (value.is_binary()) {
        const auto& binary = value.get_binary();
        return PreferenceValue { { kDataTag, base64Encode(std::vector<std::uint8_t>(binary.begin(), binary.end())) } };
    }
    if (value.is_array()) {
        PreferenceValue out = PreferenceValue::array();
        for (const auto& item : value) out.push_back(encodeValue(item));
        return out;
    }
    if (value.is_object()) {
        PreferenceValue out = PreferenceValue::object();
        for (const auto& [key, item] : value.items()) out[key] = encodeValue(item);
        return out;
    }
    return value;
}

std::optional<PreferenceValue> decodeValue(const PreferenceValue& value)
{
    if (value.is_object() && value.size() == 1 && value.contains(kDataTag)) {
        const auto& text = value[kDataTag];
        if (!text.is_string()) return std::nullopt;
        auto bytes = base64Decode(text.get<std::string>());
        if (!bytes) return std::nullopt;
        return PreferenceValue::binary(*bytes);
    }
    if (value.is_array()) {
        PreferenceValue out = PreferenceValue::array();
        for (const auto& item : value) {
            auto decoded = decodeValue(item);
            if (!decoded) return std::nullopt;
            out.push_back(*decoded);
        }
        return out;
    }
    if (value.is_object()) {
        PreferenceValue out = PreferenceValue::object();
        for (const auto& [key, item] : value.items()) {
            auto decoded = decodeValue(item);
            if (!decoded) return std::nullopt;
            out[key] = *decoded;
        }
        return out;
    }
    return value;
}

} // namespace

JsonFilePreferences::JsonFilePreferences(std::filesystem::path file)
    : file_(std::move(file))
{
    load();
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
    auto text = readWholeFile(file_);
    if (!text) return; // first launch
    auto parsed = PreferenceValue::parse(*text, nullptr, false);
    bool readable
        = !parsed.is_discarded() && parsed.is_object() && parsed.contains("values") && parsed["values"].is_object();
    std::map<std::string, PreferenceValue, std::less<>> values;
    if (readable) {
        for (const auto& [key, item] : parsed["values"].items()) {
            auto decoded = decodeValue(item);
            if (!decoded) {
                readable = false;
                break;
            }
            values[key] = *decoded;
        }
    }
    if (!readable) {
        damagedCopy_ = keepDamagedFileAside(file_, fileTimeStamp());
        writesBlocked_ = !damagedCopy_;
        kLog.error("unreadable preferences kept aside file="
            + (damagedCopy_ ? damagedCopy_->string() : file_.string() + " (could not move)"));
        return;
    }
    values_ = std::move(values);
}

void JsonFilePreferences::persist()
{
    // A damaged file that could not be moved aside must not be overwritten.
    if (writesBlocked_) {
        kLog.error("preferences not saved: damaged file still in place");
        return;
    }
    PreferenceValue values = PreferenceValue::object();
    for (const auto& [key, value] : values_) values[key] = encodeValue(value);
    PreferenceValue document { { "version", kFileVersion }, { "values", values } };
    if (!ensureDirectory(file_.parent_path())) {
        lastWriteError_ = "cannot create " + file_.parent_path().string();
        kLog.error("preferences write failed: " + lastWriteError_);
        return;
    }
    FileWriteResult result
        = writeFileAtomically(file_, document.dump(1, '\t', false, PreferenceValue::error_handler_t::replace));
    lastWriteError_ = result.ok ? std::string() : result.error;
    if (!result.ok) kLog.error("preferences write failed: " + result.error);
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
    values_[name] = std::move(value);
    persist();
    changed.emit(name);
}

void JsonFilePreferences::remove(std::string_view key)
{
    std::string name(key);
    if (values_.erase(name) > 0) persist();
    changed.emit(name);
}

std::vector<std::string> JsonFilePreferences::storedKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

} // namespace bexo
