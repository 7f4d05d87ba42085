/*
 * Keeps a pointer to the picture as an integer in a widget's dynamic property and finds it by
 * walking up the parents; attaching none removes the property, so the walk goes on to the
 * ancestors.
 */
#include "ui/design/StillPicture.h"

#include <QVariant>
#include <QWidget>

namespace bexo {

namespace {
constexpr const char* kProperty = "stillPicture";
}

const StillPicture* StillPicture::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kProperty);
        if (value.isValid()) return reinterpret_cast<const StillPicture*>(value.value<quintptr>());
    }
    return nullptr;
}

void StillPicture::attach(QWidget* widget, const StillPicture* picture)
{
    widget->setProperty(kProperty, picture ? QVariant::fromValue(reinterpret_cast<quintptr>(picture)) : QVariant());
}

} // namespace bexo
