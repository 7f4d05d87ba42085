#pragma once
// Plain text in the kit's controls: wrapped to a number of lines with the
// last one cut, or kept on one line and shrunk down to a minimum scale
// before it is cut. Text is never read as markup.

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace bexo {

// Lines a view draws again and again (a card's texts, repainted under
// its moving fill), laid out once: drawn from here they are shaped once,
// not at every paint. The view keeps one and hands it to drawLine.
class LaidLines {
public:
    LaidLines();
    ~LaidLines();
    LaidLines(const LaidLines&) = delete;
    LaidLines& operator=(const LaidLines&) = delete;

private:
    friend struct TextDrawing;
    struct Line;
    // Draws `text` as QPainter::drawText(rect, flags, text) does; false
    // where it does not know to.
    bool draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    std::vector<std::unique_ptr<Line>> lines_;
    std::size_t next_ = 0;
};

struct TextDrawing {
    TextDrawing() = delete;

    // Lines `text` takes at `width`, at most `maxLines` (0: no limit).
    static int lineCount(const QString& text, const QFont& font, qreal width, int maxLines = 0);
    // The height of those lines.
    static qreal height(const QString& text, const QFont& font, qreal width, int maxLines = 0);
    // The width of the widest line when nothing wraps.
    static qreal idealWidth(const QString& text, const QFont& font);

    // Draws from the top of `rect`, wrapping at its width, the last allowed
    // line cut with an ellipsis when more would be needed.
    static void drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
        const QColor& color, int maxLines = 0, Qt::Alignment alignment = Qt::AlignLeft);

    // The font shrunk (in small steps, to `minimumScale` of its size at
    // least) until `text` fits `width` on one line.
    static QFont fitted(const QString& text, const QFont& font, qreal width, qreal minimumScale);
    // One line in `rect`, shrunk as `fitted` does, then cut with an ellipsis.
    // Given the area a paint repaints, a line whose ink misses it is not
    // drawn (nor shaped) only to be clipped away.
    static void drawLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
        const QColor& color, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, qreal minimumScale = 1,
        const QRectF& repainted = {}, LaidLines* laid = nullptr);
};

} // namespace bexo
