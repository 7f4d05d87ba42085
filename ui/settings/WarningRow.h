#pragma once
// The home column's notification warning: the service's message, verbatim
// and as plain text, on a deep paper card; a click opens the desktop's
// notification settings.

#include <functional>

#include "ui/controls/PressScaleButton.h"

namespace bexo {

class WarningRow : public PressScaleButton {
    Q_OBJECT
public:
    WarningRow(const QString& message, std::function<void()> openSettings, QWidget* parent = nullptr);

    static constexpr int kMinimumHeight = 36;
    static constexpr int kPadding = 10;
    QString message() const { return message_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& bounds) override;
    QPainterPath hitShape() const override;

private:
    QString message_;
};

} // namespace bexo
