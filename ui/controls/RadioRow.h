#pragma once
// A 28-point row with a radio mark and a one-line title; the whole row is
// the button. Drawn at 40 % when disabled.

#include <functional>

#include <QAbstractButton>

namespace bexo {

class RadioRow : public QAbstractButton {
    Q_OBJECT
public:
    RadioRow(
        const QString& title, bool selected, bool disabled, std::function<void()> action, QWidget* parent = nullptr);

    void setSelected(bool selected);
    bool selected() const { return selected_; }

    static constexpr int rowHeight = 28;
    static constexpr qreal mark = 14;
    static constexpr qreal markLine = 1.5;
    static constexpr qreal dotInset = 3.5;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool selected_;
};

} // namespace bexo
