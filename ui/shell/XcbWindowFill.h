#pragma once
// A window the X server fills itself: its background is a colour, so the
// server paints it as it maps the window and after every exposure, with no
// pixels from the app. Only on X11; elsewhere it does nothing.

#include <QColor>

class QWindow;

namespace bexo {

// Before the window shows; false where there is no X11 window to fill.
bool fillOnServer(QWindow& window, const QColor& colour);

} // namespace bexo
