#pragma once
// A full-width text button in one of the pill looks: its title in the
// button font at 13 points on one line, shrinking to 80 % before it is cut.
// A key look takes its height plus 4 in layout for the base under it.

#include "ui/controls/SoftPillStyleButton.h"

namespace bexo {

class SoftPillButton : public SoftPillStyleButton {
    Q_OBJECT
public:
    using Style = SoftPillLook;

    SoftPillButton(const QString& title, Style style, qreal height, QWidget* parent = nullptr);
};

} // namespace bexo
