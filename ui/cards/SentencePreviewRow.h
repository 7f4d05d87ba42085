#pragma once
// The row under the composer that previews the timers read from a
// sentence: a chip per timer (waiting ones after an arrow, outlined), and
// the hint of how many Return starts, kept at the first line's right end
// when it fits. Display only.

#include <QWidget>

#include "core/sentence/SentencePreview.h"

namespace bexo {

class SentencePreviewRow : public QWidget {
    Q_OBJECT
public:
    explicit SentencePreviewRow(SentencePreview preview, QWidget* parent = nullptr);
    void setPreview(SentencePreview preview);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return QSize(320, heightForWidth(320)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<double> idealWidths() const;
    SentencePreview preview_;
};

} // namespace bexo
