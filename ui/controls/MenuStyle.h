#pragma once
// The kit's look on a desktop menu: a rounded paper card with a hairline and
// ink entries that take the hairline's tone under the pointer, with no frame
// of the desktop's around it. The drink menu and the tray's menu wear it.

class QMenu;

#include "core/design/DesignTokens.h"

namespace bexo {

struct MenuStyle {
    MenuStyle() = delete;

    // Styles `menu` in the given appearance. Call it before the menu first
    // shows (the frame and the see-through corners are set once), and again
    // to follow a change of appearance.
    static void apply(QMenu& menu, Appearance appearance);
};

} // namespace bexo
