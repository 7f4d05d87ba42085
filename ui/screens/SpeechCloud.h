#pragma once
// The mascot's speech bubble: a rounded paper cloud with a small tail at its
// lower left, the remark in the given ink on at most `maxLines` lines within
// `cap` points. Text is plain, never markup.

#include <QColor>
#include <QSizeF>
#include <QString>

class QPainter;

namespace bexo {

struct SpeechCloud {
    QString text;
    QColor ink;
    int maxLines = 3;
    double cap = 152;

    // The cloud's size with its tail.
    QSizeF size() const;
    // Draws with its top-left at the origin of `painter`.
    void paint(QPainter& painter, bool dark) const;
};

} // namespace bexo
