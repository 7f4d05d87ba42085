#pragma once
// The popover's rounded tile: paper with a one-pixel line border, radius 18,
// in the appearance the panel is drawn in.

#include <QWidget>

namespace bexo {

class TileShellView : public QWidget {
    Q_OBJECT
public:
    explicit TileShellView(QWidget* parent = nullptr);

    static constexpr double cornerRadius = 18;
    // Whether `area` of a tile of `size` is plain paper, clear of the
    // border: what such a repaint fills without drawing the outline.
    static bool interiorContains(const QSize& size, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace bexo
