#pragma once
// The window type of the app's own top-level windows that stay out of the
// taskbar (the popover, the chip, the pill, the rope's overlay). Qt gives a
// Qt::Tool window a WM_TRANSIENT_FOR naming its hidden client-leader
// window; GNOME Shell's mutter manages no such window, logs "Invalid
// WM_TRANSIENT_FOR" at every map, and drops it. There these windows are
// plain windows that tell the window manager they are utility windows: the
// same type to mutter, and no transient parent that does not exist.
// Elsewhere window managers read that hint as "above the app's windows",
// so they stay Qt::Tool.

#include <QWidget>

namespace bexo {

struct OwnWindowType {
    OwnWindowType() = delete;

    // Qt::Tool, or Qt::Window on GNOME Shell.
    static Qt::WindowFlags tool();
    // Names the utility type to the window manager; before the native
    // window is made (a Qt::Tool window has it already).
    static void markUtility(QWidget& window);
    // The same for a note that shows without the window manager (the
    // toast): Qt::ToolTip, or on GNOME Shell a plain window that bypasses
    // the window manager, named a tooltip by `markTooltip`.
    static Qt::WindowFlags tooltip();
    static void markTooltip(QWidget& window);
};

} // namespace bexo
