#pragma once
// A hairline between settings rows, `inset` points clear on the leading side.

#include <QWidget>

namespace bexo {

class RowDivider : public QWidget {
    Q_OBJECT
public:
    explicit RowDivider(qreal inset = 0, QWidget* parent = nullptr);
    qreal inset() const { return inset_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    qreal inset_;
};

} // namespace bexo
