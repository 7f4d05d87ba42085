#include "ui/design/OwnWindowType.h"

#include "app/shell/GnomeShell.h"

namespace bexo {

namespace {

// The xcb platform's own window-type property, read as the window is made:
// its utility type.
constexpr const char* kTypeProperty = "_q_xcb_wm_window_type";
constexpr int kUtility = 0x000020;
constexpr int kTooltip = 0x000400;

bool onGnome()
{
    static const bool gnome = GnomeShell::running();
    return gnome;
}

} // namespace

Qt::WindowFlags OwnWindowType::tool()
{
    return onGnome() ? Qt::Window : Qt::Tool;
}

void OwnWindowType::markUtility(QWidget& window)
{
    window.setProperty(kTypeProperty, kUtility);
}

Qt::WindowFlags OwnWindowType::tooltip()
{
    // Qt adds the bypass and keeps-above hints to a tooltip of its own.
    return onGnome() ? Qt::Window | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint : Qt::ToolTip;
}

void OwnWindowType::markTooltip(QWidget& window)
{
    window.setProperty(kTypeProperty, kTooltip);
}

} // namespace bexo
