#pragma once
// The home column's note after a quiet water reminder was held back because
// notifications are off: the mascot with its glass beside one line, on a
// card. Read by a screen reader as one element.

#include <QWidget>

namespace bexo {

class WaterHintCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPadding = 10;
    static constexpr int kSpacing = 8;
    static constexpr qreal kArtWidth = 36;
    static constexpr qreal kArtHeight = 33.75;

    explicit WaterHintCard(QWidget* parent = nullptr);

    QString text() const { return text_; }
    // The picture drawn beside the text; empty when none of the art exists.
    std::string artName() const { return art_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont textFont() const;
    qreal textLeft() const;

    QString text_;
    std::string art_;
};

} // namespace bexo
