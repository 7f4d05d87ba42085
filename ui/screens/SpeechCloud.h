#pragma once
// The mascot's speech bubble: a rounded paper cloud with a small tail at its
// lower left, the remark in the given ink on at most `maxLines` lines within
// `cap` points. A remark that needs more lines at `cap` (Spanish runs longer
// than English) widens the cloud, up to half as wide again, rather than being
// cut. Text is plain, never markup.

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
    // Whether the whole remark shows, none of it cut.
    bool fits() const;
    // Draws with its top-left at the origin of `painter`.
    void paint(QPainter& painter, bool dark) const;
};

} // namespace bexo
