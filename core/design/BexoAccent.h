#pragma once
// The accent colour choice, stored as its raw text. Timers and presets keep
// one and never interpret it.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class BexoAccent { lime, cyan, coral, violet };

template <>
struct EnumTexts<BexoAccent> {
    static constexpr std::array<std::pair<BexoAccent, std::string_view>, 4> table{{
        {BexoAccent::lime, "lime"},
        {BexoAccent::cyan, "cyan"},
        {BexoAccent::coral, "coral"},
        {BexoAccent::violet, "violet"},
    }};
};

}  // namespace bexo
