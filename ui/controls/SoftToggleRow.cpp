/*
 * Lays out an optional icon, a label and a switch in a row that acts as one button. A click flips
 * the bound flag, and refresh then copies the flag to the switch, so the switch shows what the
 * binding holds rather than a state of its own.
 */
#include "ui/controls/SoftToggleRow.h"

#include <QHBoxLayout>

#include "app/controls/ToggleRowValue.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/SoftSettingLabel.h"
#include "ui/controls/SoftSettingsIcon.h"
#include "ui/controls/SoftSwitch.h"

namespace bexo {

SoftToggleRow::SoftToggleRow(std::optional<std::string> icon, SoftTint tint, const QString& title,
    std::optional<QString> detail, Binding<bool> isOn, bool disabled, QWidget* parent)
    : SoftHoverRow(parent)
    , isOn_(std::move(isOn))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(overhang, 9, overhang, 9);
    row->setSpacing(10);
    if (icon) {
        icon_ = new SoftSettingsIcon(*icon, tint, this);
        row->addWidget(icon_, 0, Qt::AlignVCenter);
    }
    label_ = new SoftSettingLabel(title, detail, this);
    row->addWidget(label_, 1, Qt::AlignVCenter);
    // The member is read because the isOn parameter was moved into it.
    switch_ = new SoftSwitch(isOn_(), disabled, this);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    setInert(disabled);

    KitAccessibility::adopt(this);
    setAccessibleName(title);
    setAccessibleDescription(detail.value_or(QString()));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Checked in the slot, so an inert row leaves the flag alone however clicked was raised.
        if (inert()) return;
        ToggleRowValue::flip(isOn_);
        refresh();
    });
}

void SoftToggleRow::refresh()
{
    switch_->setOn(isOn_());
}

void SoftToggleRow::setDisabledRow(bool disabled)
{
    // Being inert stops the click slot; the switch has to be told separately to look the part.
    setInert(disabled);
    switch_->setDisabledLook(disabled);
}

QString SoftToggleRow::spokenValue() const
{
    return QString::fromStdString(ToggleRowValue::spoken(isOn_()));
}

} // namespace bexo
