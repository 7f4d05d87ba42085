#include "ui/popover/ScrollIndicator.h"

#include <QScrollArea>
#include <QScrollBar>

namespace bexo {

void useScrollIndicator(QScrollArea& area)
{
    // A mid grey at half strength reads on the light and the dark paper.
    area.verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 6px; margin: 2px 0 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 128); border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; background: none; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

} // namespace bexo
