#pragma once
// A soft chip of the popover's shell: a rounded paper-card capsule with an
// optional symbol and a one-line label, drawn with the design tokens.

#include <functional>
#include <string>

#include <QAbstractButton>

#include "core/design/BexoSoft.h"

namespace bexo {

class SoftChipButton final : public QAbstractButton {
public:
    explicit SoftChipButton(QWidget* parent = nullptr);

    void setSymbol(std::string symbol);
    void setLabel(const QString& label);
    void setDetail(const QString& detail); // soft ink after the label
    void setInk(const BexoSoft::Swatch& ink);
    // A fixed width (the settings button); 0 sizes to the content.
    void setFixedContentWidth(int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    QFont detailFont() const;

    std::string symbol_;
    QString detail_;
    BexoSoft::Swatch ink_ = BexoSoft::Swatches::ink;
    int fixedWidth_ = 0;
};

} // namespace bexo
