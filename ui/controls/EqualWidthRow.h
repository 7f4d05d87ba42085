#pragma once
// A horizontal layout that gives every item the same width: the widest
// item's preferred width when the row has room, else an equal share.

#include <QLayout>
#include <QList>

namespace bexo {

class EqualWidthRow : public QLayout {
    Q_OBJECT
public:
    explicit EqualWidthRow(qreal spacing, QWidget* parent = nullptr);
    ~EqualWidthRow() override;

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
    qreal spacing_;
    QList<QLayoutItem*> items_;
};

} // namespace bexo
