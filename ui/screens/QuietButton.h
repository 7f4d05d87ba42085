#pragma once
// A reminder screen's button: a pale capsule with the title and, with a
// copy, a small second line, both in the accent's dark tint. Increased
// contrast makes the fill stronger and the border tinted; the button redraws
// when the desktop's display options change.

#include <optional>

#include "app/reminders/ReminderScreenButton.h"
#include "ui/controls/KitButton.h"

namespace bexo {

class QuietButton final : public KitButton {
    Q_OBJECT
public:
    QuietButton(ReminderScreenButton button, std::optional<ReminderControlCopy> copy, std::uint32_t tint,
        QWidget* parent = nullptr);

    ReminderScreenButton button() const { return button_; }
    bool hasCopy() const { return copy_.has_value(); }
    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintButton(QPainter& painter) override;

private:
    QFont titleFont() const;
    QFont detailFont() const;

    ReminderScreenButton button_;
    std::optional<ReminderControlCopy> copy_;
    QColor tint_;
};

} // namespace bexo
