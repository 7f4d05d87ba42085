#pragma once
// The frame of one popover page while its content is built: the page's
// title and a card of its height, drawn with the design tokens.

#include <QWidget>

namespace bexo {

class PopoverPageShell final : public QWidget {
public:
    PopoverPageShell(const QString& title, const QString& subtitle, int cardHeight, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    QString subtitle_;
    int cardHeight_;
};

} // namespace bexo
