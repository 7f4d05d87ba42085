/*
 * Builds a settings row over a bound flag that the row itself never copies. A click reaches the
 * base row's button signal, flips the flag and then reads it back into the switch, so the switch
 * shows what the binding holds.
 */
#include "ui/controls/ToggleRow.h"

#include <QHBoxLayout>

#include "app/controls/ToggleRowValue.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/SettingLabel.h"
#include "ui/controls/SettingsIcon.h"
#include "ui/controls/KitSwitch.h"

namespace bexo {

ToggleRow::ToggleRow(std::optional<std::string> icon, Tint tint, const QString& title,
    std::optional<QString> detail, Binding<bool> isOn, bool disabled, QWidget* parent)
    : HoverRow(parent)
    , isOn_(std::move(isOn))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(overhang, 9, overhang, 9);
    row->setSpacing(10);
    if (icon) {
        icon_ = new SettingsIcon(*icon, tint, this);
        row->addWidget(icon_, 0, Qt::AlignVCenter);
    }
    label_ = new SettingLabel(title, detail, this);
    // The stretch of 1 hands the label all spare width, which keeps the switch at the far edge.
    row->addWidget(label_, 1, Qt::AlignVCenter);
    switch_ = new KitSwitch(isOn_(), disabled, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    setInert(disabled);

    KitAccessibility::adopt(this);
    setAccessibleName(title);
    setAccessibleDescription(detail.value_or(QString()));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Asked at click time, so a later setDisabledRow counts too.
        if (inert()) return;
        ToggleRowValue::flip(isOn_);
        refresh();
    });
}

void ToggleRow::refresh()
{
    switch_->setOn(isOn_());
}

void ToggleRow::setDisabledRow(bool disabled)
{
    setInert(disabled);
    switch_->setDisabledLook(disabled);
}

QString ToggleRow::spokenValue() const
{
    return QString::fromStdString(ToggleRowValue::spoken(isOn_()));
}

} // namespace bexo
