#include "ui/controls/LinkRow.h"

#include <QHBoxLayout>

#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SettingsIcon.h"
#include "ui/controls/SymbolView.h"

namespace bexo {

using S = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

LinkRow::LinkRow(const std::string& icon, Tint tint, const QString& title, std::optional<QString> value,
    std::function<void()> action, QWidget* parent)
    : HoverRow(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(overhang, 9, overhang, 9);
    row->setSpacing(10);
    row->addWidget(new SettingsIcon(icon, tint, this), 0, Qt::AlignVCenter);
    title_ = new KitLabel(title, { .font = F::text(13, W::medium, T::body), .color = S::ink, .maxLines = 2 }, this);
    QSizePolicy titlePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    titlePolicy.setHeightForWidth(true);
    title_->setSizePolicy(titlePolicy);
    row->addWidget(title_, 1, Qt::AlignVCenter);
    // The flexible space between title and value keeps at least 8 points
    // with the row's 10 on either side of it; Qt's layout adds its spacing
    // only once around a space item, so the item carries the other 10.
    row->addSpacing(8 + 10);
    if (value && !value->isEmpty()) {
        value_ = new KitLabel(
            *value, { .font = F::text(12, W::regular, T::body), .color = S::inkMuted, .singleLine = true }, this);
        value_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(value_, 0, Qt::AlignVCenter);
    }
    row->addWidget(new SymbolView("chevron.right", 10, W::bold, S::inkMuted, {}, this), 0, Qt::AlignVCenter);
    setAccessibleName(title);
    // One element: its title, then the value on its right ("48%").
    KitAccessibility::setValue(this, value.value_or(QString()));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

} // namespace bexo
