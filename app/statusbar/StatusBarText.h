#pragma once
// The Spanish wording of the status item's own texts (tooltip, tray menu,
// popover frame), registered once as an app table.

namespace bexo {

struct StatusBarText {
    StatusBarText() = delete;
    static void registerTexts();
};

} // namespace bexo
