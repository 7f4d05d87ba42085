/*
 * Holds the values and a per-key write count in two maps. Both writers finish updating the maps
 * before they emit `changed`, so a listener that reads back sees the new state.
 */
#include "platform/memory/InMemoryPreferences.h"

namespace bexo {

std::optional<PreferenceValue> InMemoryPreferences::storedValue(std::string_view key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void InMemoryPreferences::set(std::string_view key, PreferenceValue value)
{
    std::string name(key);
    values_[name] = std::move(value);
    ++writes_[name];
    changed.emit(name);
}

void InMemoryPreferences::remove(std::string_view key)
{
    // The copy keeps the name usable after the erase, even if `key` views the stored key itself.
    std::string name(key);
    values_.erase(name);
    // Removing an absent key still counts and signals.
    ++writes_[name];
    changed.emit(name);
}

std::vector<std::string> InMemoryPreferences::storedKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

int InMemoryPreferences::writeCount(std::string_view key) const
{
    auto it = writes_.find(key);
    return it == writes_.end() ? 0 : it->second;
}

} // namespace bexo
