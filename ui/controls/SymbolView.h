#pragma once
// One symbol of the icon set in a fixed frame, drawn in a colour token.

#include <string>

#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/controls/Tint.h"

namespace bexo {

class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(std::string name, qreal pointSize, DesignTokens::Weight weight, Tint color, QSize frame = {},
        QWidget* parent = nullptr);

    QSize sizeHint() const override { return frame_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string name_;
    qreal pointSize_;
    DesignTokens::Weight weight_;
    Tint color_;
    QSize frame_;
};

} // namespace bexo
