#pragma once
// Preferences kept in one JSON file per suite under $XDG_CONFIG_HOME/bexo/
// ("preferences.json" for the app, "group.json" for the store shared with
// companion apps). Every write replaces the file atomically (mode 0600). A
// damaged file (not JSON, nested too deep, over 16 MiB) is moved aside,
// reported once, and defaults are served. A file that is there but cannot be
// read (no permission) is reported once and left in place: it is never
// replaced while it stays there.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/Preferences.h"

namespace bexo {

class JsonFilePreferences final : public Preferences {
public:
    explicit JsonFilePreferences(std::filesystem::path file);

    // The standard suite and the shared application-group suite.
    static std::filesystem::path standardSuitePath();
    static std::filesystem::path groupSuitePath();

    std::optional<PreferenceValue> storedValue(std::string_view key) const override;
    void set(std::string_view key, PreferenceValue value) override;
    void remove(std::string_view key) override;
    std::vector<std::string> storedKeys() const override;

    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at load, if it was.
    const std::optional<std::filesystem::path>& damagedCopy() const { return damagedCopy_; }
    // The last write error, empty when the last write succeeded.
    const std::string& lastWriteError() const { return lastWriteError_; }
    // Whether the file was there at load but could not be read.
    bool fileUnreadable() const { return unreadable_; }

private:
    void load();
    bool mayWrite();
    void persist();

    std::filesystem::path file_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::optional<std::filesystem::path> damagedCopy_;
    std::string lastWriteError_;
    bool writesBlocked_ = false;
    bool unreadable_ = false;
    bool blockLogged_ = false;
};

} // namespace bexo
