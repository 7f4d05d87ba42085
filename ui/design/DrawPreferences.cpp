#include "ui/design/DrawPreferences.h"

#include <array>
#include <atomic>

#include <QVariant>

namespace bexo {

namespace {

constexpr std::array<const char*, 3> kProperties { "bexoReduceMotion", "bexoIncreasedContrast",
    "bexoDifferentiateWithoutColor" };

// -1 unknown, 0 off, 1 on.
std::array<std::atomic<int>, 3> forced { -1, -1, -1 };
std::array<std::atomic<int>, 3> desktop { -1, -1, -1 };
// Whether a widget was ever given a flag of its own: until then no widget
// holds one, and a reading skips the walk up its ancestors (a card reads on
// every new second).
std::atomic<bool> anyWidgetFlag { false };

std::size_t index(DrawPreferences::Flag flag)
{
    return std::size_t(flag);
}

} // namespace

void DrawPreferences::setDesktop(Flag flag, std::optional<bool> value)
{
    desktop[index(flag)] = value ? int(*value) : -1;
}

void DrawPreferences::force(Flag flag, std::optional<bool> value)
{
    forced[index(flag)] = value ? int(*value) : -1;
}

bool DrawPreferences::flag(const QWidget* widget, Flag flag)
{
    for (const QWidget* w = anyWidgetFlag ? widget : nullptr; w; w = w->parentWidget()) {
        const QVariant value = w->property(kProperties[index(flag)]);
        if (value.isValid()) return value.toBool();
    }
    if (const int f = forced[index(flag)]; f >= 0) return f == 1;
    return desktop[index(flag)] == 1;
}

void DrawPreferences::setFlag(QWidget* widget, Flag flag, std::optional<bool> value)
{
    if (value) anyWidgetFlag = true;
    widget->setProperty(kProperties[index(flag)], value ? QVariant(*value) : QVariant());
    widget->update();
}

} // namespace bexo
