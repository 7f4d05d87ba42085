#pragma once
// An announcer that records what it was told.

#include <string>
#include <utility>
#include <vector>

#include "app/services/Announcer.h"

namespace bexo {

class MemoryAnnouncer final : public Announcer {
public:
    void announce(const std::string& text, int priority) override { said.emplace_back(text, priority); }
    std::vector<std::pair<std::string, int>> said;
};

} // namespace bexo
