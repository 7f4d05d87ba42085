#pragma once
// The value a screen reader reads after a widget's name, asked through
// Qt's accessibility interface as the desktop's bridge asks.

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace bexo::testing {

inline QString spokenValue(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Value) : QStringLiteral("<no interface>");
}

} // namespace bexo::testing
