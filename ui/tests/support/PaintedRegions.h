#pragma once
// Watches a widget's paint events and keeps the region of each: what a
// change made the widget repaint.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>

#include <vector>

namespace bexo::testing {

class PaintedRegions : public QObject {
public:
    std::vector<QRect> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

} // namespace bexo::testing
