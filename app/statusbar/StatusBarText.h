#pragma once
// The Spanish wording of the status item's own texts (tooltip, tray menu,
// popover frame), registered once as an app table.

#include <string>
#include <string_view>

namespace bexo {

struct StatusBarText {
    StatusBarText() = delete;
    static void registerTexts();
    // The text in the current language, the table registered first (the
    // tray menu is built before anything else asks for these texts).
    static std::string text(std::string_view english);
};

} // namespace bexo
