#pragma once
// A full-width text button in one of the pill looks: its title in the
// button font at 13 points on one line, shrinking to 80 % before it is cut.
// A key look takes its height plus 4 in layout for the base under it.

#include "ui/controls/PillStyleButton.h"

namespace bexo {

class PillButton : public PillStyleButton {
    Q_OBJECT
public:
    using Style = PillLook;

    PillButton(const QString& title, Style style, qreal height, QWidget* parent = nullptr);
};

} // namespace bexo
