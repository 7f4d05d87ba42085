#pragma once
// One line of large display text with tight tracking (the page title, the
// focused-today figure), shrinking to 0.6 of its size before it is cut.
// Plain text; takes no input.

#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/controls/Tint.h"

namespace bexo {

class JournalHeadline final : public QWidget {
    Q_OBJECT
public:
    JournalHeadline(
        const QString& text, const DesignTokens::FontRole& role, qreal tracking, Tint color, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QFont font() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    DesignTokens::FontRole role_;
    qreal tracking_;
    Tint color_;
};

} // namespace bexo
