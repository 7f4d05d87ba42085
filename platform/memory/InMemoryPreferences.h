#pragma once
// Preferences held in memory only: tests, previews and the screenshot harness.

#include <map>

#include "platform/Preferences.h"

namespace bexo {

class InMemoryPreferences final : public Preferences {
public:
    std::optional<PreferenceValue> storedValue(std::string_view key) const override;
    void set(std::string_view key, PreferenceValue value) override;
    void remove(std::string_view key) override;
    std::vector<std::string> storedKeys() const override;

    // How many times each key was written (set or remove), for tests that
    // check what was persisted and how often.
    int writeCount(std::string_view key) const;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
    std::map<std::string, int, std::less<>> writes_;
};

} // namespace bexo
