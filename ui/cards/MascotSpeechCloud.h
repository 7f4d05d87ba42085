#pragma once
// The mascot's speech bubble with a short line: an oval for short lines,
// a rounder bubble for longer ones, the text fitted inside.

#include <QColor>
#include <QWidget>

namespace bexo {

class MascotSpeechCloud : public QWidget {
    Q_OBJECT
public:
    MascotSpeechCloud(QString text, QColor ink, int maxLines, qreal cap, qreal minimumScale, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QColor ink_;
    int maxLines_;
    qreal cap_;
    qreal minimumScale_;
};

} // namespace bexo
