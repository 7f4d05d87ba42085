/*
 * Paints a cycle's phases as a row of capsules from left to right. The phase list is the only
 * state: widths are worked out anew in each paint from the widget's current width, so a resize
 * needs no handling here. An equal list passed to setPhases causes no repaint.
 */
#include "ui/pomodoro/CycleBar.h"

#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

CycleBar::CycleBar(std::vector<PomodoroCycle::Phase> phases, QWidget* parent)
    : QWidget(parent)
{
    cycle_.phases = std::move(phases);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    KitAccessibility::hide(this);
}

void CycleBar::setPhases(std::vector<PomodoroCycle::Phase> phases)
{
    if (phases == cycle_.phases) return;
    cycle_.phases = std::move(phases);
    update();
}

void CycleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto widths = cycle_.barWidths(width());
    qreal x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        painter.fillPath(Shapes::capsule(QRectF(x, 0, widths[i], kHeight)),
            ThemeColors::color(DesignTokens::paint(cycle_.phases[i].kind).accent, this));
        // Widths of 40 and 60 would start at 0 and 43.
        x += widths[i] + 3;
    }
}

} // namespace bexo
