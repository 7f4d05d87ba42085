#pragma once
// The main settings page's tile switch, 46 by 28, in the accent colour when
// on. With increased contrast it gains an ink outline and a stronger off
// track; when colour must not carry meaning it also shows a bar (on) or a
// ring (off). It only draws the state it is given.

#include <QWidget>

#include "ui/controls/EasedValue.h"

#include "ui/controls/Tint.h"

namespace bexo {

class TileSwitch : public QWidget {
    Q_OBJECT
public:
    TileSwitch(bool on, Tint accent, QWidget* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return on_; }
    void setAccent(Tint accent);
    // Drawn fainter (a disabled row), 1 by default.
    void setDrawOpacity(qreal opacity);
    qreal position() const { return position_.value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool on_;
    Tint accent_;
    EasedValue position_;
    qreal drawOpacity_ = 1;
};

} // namespace bexo
