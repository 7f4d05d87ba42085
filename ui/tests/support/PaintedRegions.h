#pragma once
// Watches a widget's paint events and keeps the region of each: what a
// change made the widget repaint. Given a widget to read them in, the
// regions of each watched widget are kept in its coordinates (a child's
// paints in its parent's).

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>

#include <vector>

namespace bexo::testing {

class PaintedRegions : public QObject {
public:
    PaintedRegions() = default;
    explicit PaintedRegions(const QWidget* readIn)
        : readIn_(readIn)
    {
    }

    std::vector<QRect> regions;
    // The widgets the regions came from, one for each region.
    std::vector<const QObject*> painters;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        QRect rect = static_cast<QPaintEvent*>(event)->rect();
        if (readIn_ && watched != readIn_)
            rect.moveTopLeft(static_cast<QWidget*>(watched)->mapTo(readIn_, rect.topLeft()));
        regions.push_back(rect);
        painters.push_back(watched);
        return false;
    }

private:
    const QWidget* readIn_ = nullptr;
};

} // namespace bexo::testing
