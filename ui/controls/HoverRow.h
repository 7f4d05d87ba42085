#pragma once
// The base of the settings rows that are one big button (toggle and link
// rows): the whole rectangle takes clicks, and pointer hover draws a soft
// highlight that reaches 8 points past the row on either side. The widget
// is that much wider than the row and keeps its content inset by it; a
// settings card lays it out so (see CardLayout).

#include <QAbstractButton>

#include "ui/controls/EasedValue.h"

namespace bexo {

class HoverRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int overhang = 8;
    static constexpr qreal highlightRadius = 10;
    static constexpr qreal highlightOpacity = 0.7;

    explicit HoverRow(QWidget* parent = nullptr);

    // A row that ignores clicks; its hover highlight still follows the pointer.
    void setInert(bool inert) { inert_ = inert; }
    bool inert() const { return inert_; }

    bool hovering() const { return hovering_; }
    void showHover(bool hovering); // pictures and tests
    // The row itself, without the highlight's overhang.
    QRect rowRect() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHovering(bool hovering);

    bool inert_ = false;
    bool hovering_ = false;
    EasedValue highlight_;
};

} // namespace bexo
