#pragma once
// The Pomodoro round indicator: capsules in an 84 by 6 point row, the
// current round's in full ink, the others at 45 %.

#include <QColor>
#include <QWidget>

namespace bexo {

class SegmentDotsView : public QWidget {
    Q_OBJECT
public:
    SegmentDotsView(QColor ink, int round, int rounds, QWidget* parent = nullptr);
    void setRound(int round, int rounds);

    static void paint(QPainter& painter, const QRectF& frame, const QColor& ink, int round, int rounds);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor ink_;
    int round_;
    int rounds_;
};

} // namespace bexo
