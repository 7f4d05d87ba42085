#pragma once
// Hot-key glyphs from a fixed table.

#include <map>
#include <string>

#include "app/services/HotkeyGlyphs.h"

namespace bexo {

class MemoryHotkeyGlyphs final : public HotkeyGlyphs {
public:
    std::string symbols(HotkeyAction action) const override
    {
        auto it = table.find(action);
        return it == table.end() ? std::string() : it->second;
    }

    std::map<HotkeyAction, std::string> table;
};

} // namespace bexo
