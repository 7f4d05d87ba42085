#pragma once
// The desktop's accessibility preferences that change how controls draw and
// move: reduced motion, increased contrast and marks that do not rely on
// colour. The desktop portal tells them where it offers them; any widget (or
// an ancestor) may force one through a property, and the process may force
// all of them (tests, shots).

#include <optional>

#include <QWidget>

namespace bexo {

struct DrawPreferences {
    DrawPreferences() = delete;

    enum class Flag { reduceMotion, increasedContrast, differentiateWithoutColor };

    // What the desktop portal answered (DesktopPortal); none where it says
    // nothing. No desktop has a colour-independence key.
    static void setDesktop(Flag flag, std::optional<bool> value);
    // Forces a flag for the whole process; none follows the desktop.
    static void force(Flag flag, std::optional<bool> value);

    // The flag where `widget` draws: its own or an ancestor's property, else
    // the forced value, else the desktop's.
    static bool flag(const QWidget* widget, Flag flag);
    static void setFlag(QWidget* widget, Flag flag, std::optional<bool> value);

    static bool reduceMotion(const QWidget* widget) { return flag(widget, Flag::reduceMotion); }
    static bool increasedContrast(const QWidget* widget) { return flag(widget, Flag::increasedContrast); }
    static bool differentiateWithoutColor(const QWidget* widget)
    {
        return flag(widget, Flag::differentiateWithoutColor);
    }
};

} // namespace bexo
