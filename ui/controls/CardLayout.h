#pragma once
// A vertical stack with no spacing for the rows of a settings card: every
// row spans the card's width less its padding; a row that draws a hover
// highlight reaching past its edges (`overhang`) is given that much more on
// each side and keeps its content inset by it.

#include <QLayout>
#include <QList>

namespace bexo {

class CardLayout : public QLayout {
    Q_OBJECT
public:
    // The property a row sets to the points its highlight reaches past it.
    static constexpr const char* overhangProperty = "bexoOverhang";

    explicit CardLayout(QWidget* parent = nullptr);
    ~CardLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    static int overhang(const QLayoutItem* item);
    int itemHeight(QLayoutItem* item, int width) const;

    QList<QLayoutItem*> items_;
};

} // namespace bexo
