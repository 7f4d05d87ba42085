/*
 * Builds the row once in its constructor as a column of two lines, the second being the caller's
 * control.
 */
#include "ui/controls/ControlRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/controls/SettingLabel.h"
#include "ui/controls/SettingsIcon.h"

namespace bexo {

ControlRow::ControlRow(const std::string& icon, Tint tint, const QString& title,
    std::optional<QString> detail, QWidget* control, QWidget* parent)
    : QWidget(parent)
    , control_(control)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(8);
    auto* line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(new SettingsIcon(icon, tint, this), 0, Qt::AlignVCenter);
    label_ = new SettingLabel(title, detail, this);
    // The stretch of 1 gives the label the width the icon leaves.
    line->addWidget(label_, 1, Qt::AlignVCenter);
    column->addLayout(line);
    // Adding the control makes it a child of the row, which then deletes it. A null control leaves
    // just the label line.
    if (control_) column->addWidget(control_);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace bexo
