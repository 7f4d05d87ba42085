#pragma once
// One symbol of the icon set in a fixed frame, drawn in a colour token.

#include <string>

#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/controls/SoftTint.h"

namespace bexo {

class SoftSymbolView : public QWidget {
    Q_OBJECT
public:
    SoftSymbolView(std::string name, qreal pointSize, DesignTokens::Weight weight, SoftTint color, QSize frame = {},
        QWidget* parent = nullptr);

    QSize sizeHint() const override { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string name_;
    qreal pointSize_;
    DesignTokens::Weight weight_;
    SoftTint color_;
    QSize frame_;
};

} // namespace bexo
