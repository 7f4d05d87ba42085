#pragma once
// Labels that break only between words: a long word runs past the edge
// rather than being split or hyphenated. Used for the live card's pill and
// buttons, the mascot's speech cloud and settings rows. Plain text only.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <QWidget>

class QPainter;

namespace bexo {

struct FittedText {
    FittedText() = delete;

    // Word wrapping only, with `alignment`.
    static QTextOption option(Qt::Alignment alignment);
    // The lines `text` breaks into at `width`.
    static QStringList lines(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment);
    static qreal height(const QString& text, const QFont& font, qreal width);
    static void draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
        Qt::Alignment alignment);
};

// A label drawing its text with `FittedText`, as tall as its lines need.
class FittedLabel : public QWidget {
    Q_OBJECT
public:
    FittedLabel(const QString& text, const QFont& font, Qt::Alignment alignment, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    void setColor(const QColor& color);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QFont font_;
    Qt::Alignment alignment_;
    QColor color_;
};

} // namespace bexo
