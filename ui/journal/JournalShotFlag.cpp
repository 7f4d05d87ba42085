/*
 * Stores a flag as a Qt dynamic property and looks it up through a widget's chain of parents.
 */
#include "ui/journal/JournalShotFlag.h"

#include <QVariant>
#include <QWidget>

namespace bexo {

namespace {
constexpr const char* kProperty = "journalShot";
}

bool JournalShotFlag::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kProperty);
        // A false set on a child overrides a true on its parent.
        if (value.isValid()) return value.toBool();
    }
    return false;
}

void JournalShotFlag::set(QWidget* widget, bool on)
{
    widget->setProperty(kProperty, on);
}

} // namespace bexo
