#pragma once
// The smile as a widget, tinted with any colour: the 22-pixel drawing scaled
// into a square of `size`, centred.

#include <QColor>
#include <QWidget>

namespace bexo {

class SmileMark : public QWidget {
    Q_OBJECT
public:
    SmileMark(double size, QColor color, double sag = 0, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setSag(double sag);
    double sag() const { return sag_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double size_;
    QColor color_;
    double sag_;
};

} // namespace bexo
