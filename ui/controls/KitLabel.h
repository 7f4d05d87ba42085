#pragma once
// A text drawn with a font role and a colour token: wrapped to at most a
// number of lines (the last one cut), or on one line shrinking to a minimum
// scale before it is cut. Plain text only; takes no input.

#include <QMargins>
#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/controls/Tint.h"

namespace bexo {

class KitLabel : public QWidget {
    Q_OBJECT
public:
    struct Look {
        DesignTokens::FontRole font = DesignTokens::Fonts::body;
        Tint color = DesignTokens::Swatches::ink;
        int maxLines = 0; // 0: as many as it needs
        bool singleLine = false; // one line, shrinking then cut
        qreal minimumScale = 1;
        Qt::Alignment alignment = Qt::AlignLeft;
        QMargins padding; // empty room around the text
    };

    explicit KitLabel(const QString& text, Look look, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    const Look& look() const { return look_; }
    void setColor(const Tint& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return !look_.singleLine; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    Look look_;
};

} // namespace bexo
