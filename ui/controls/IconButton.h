#pragma once
// A round outlined icon button: the flat pill look clipped to a circle of
// `size`, its symbol at 0.32 of the size in bold, named by `label` for
// assistive technology and in its tooltip.

#include "ui/controls/PillStyleButton.h"

namespace bexo {

class IconButton : public PillStyleButton {
    Q_OBJECT
public:
    IconButton(const std::string& systemImage, const QString& label, qreal size, QWidget* parent = nullptr);

    static qreal symbolSize(qreal size) { return size * 0.32; }

protected:
    QPainterPath hitShape() const override;
    void paintButton(QPainter& painter) override;
};

} // namespace bexo
