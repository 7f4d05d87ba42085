#pragma once
// The settings rows' drawn switch, 38 by 22. It only draws: the row it sits
// in takes the clicks and speaks for it.

#include <QWidget>

#include "ui/controls/EasedValue.h"

namespace bexo {

class KitSwitch : public QWidget {
    Q_OBJECT
public:
    KitSwitch(bool on, bool disabled, QWidget* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return on_; }
    void setDisabledLook(bool disabled);
    bool disabledLook() const { return disabled_; }
    // 0 off .. 1 on, eased while it moves.
    qreal position() const { return position_.value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool on_;
    bool disabled_;
    EasedValue position_;
};

} // namespace bexo
