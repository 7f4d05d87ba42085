#pragma once
// A key-value sync store in a dictionary, for the screenshot harness and
// tests. Every write calls the handlers at once, before it returns.

#include <map>
#include <vector>

#include "core/sync/SyncStore.h"

namespace bexo {

class MemorySyncStore final : public SyncStore {
public:
    std::optional<std::string> data(const std::string& key) override
    {
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void set(std::optional<std::string> bytes, const std::string& key) override
    {
        if (bytes)
            values[key] = std::move(*bytes);
        else
            values.erase(key);
        // A copy: a handler may register another one.
        auto called = handlers;
        for (auto& handler : called) handler(false);
    }
    void observe(ChangeHandler handler) override { handlers.push_back(std::move(handler)); }

    std::map<std::string, std::string> values;
    std::vector<ChangeHandler> handlers;
};

} // namespace bexo
