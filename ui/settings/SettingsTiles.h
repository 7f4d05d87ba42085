#pragma once
// The tiles of the settings pages built from bands: the tile frame (title
// over a bottom line on a card), the generic toggle tile, the Notifications
// tile with its link while notifications are blocked, and the cream of the
// volume slider.

#include <functional>
#include <optional>

#include <QWidget>

#include "app/controls/Binding.h"
#include "app/services/NotificationService.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/Tint.h"

namespace bexo {

class KitLabel;
class TileSwitch;

// A pressable tile: the title (up to three lines) over a bottom line, on the
// paper card, at least 76 points high.
class TogglePopoverTile : public PressScaleButton {
    Q_OBJECT
public:
    TogglePopoverTile(const QString& title, QWidget* bottom, QWidget* parent = nullptr);

    static constexpr int kMinimumHeight = 76;
    KitLabel* titleLabel() const { return title_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& bounds) override;
    QPainterPath hitShape() const override;

private:
    KitLabel* title_;
    QWidget* bottom_;
};

// The bottom line of the Notifications tile: a status word, then the control.
QWidget* notificationFace(const QString& status, QWidget* control, QWidget* parent);

// A Bool setting as a tile: a click writes the negated value through
// `commit` (the settings toggle commit); the switch shows the value.
class ToggleTile : public TogglePopoverTile {
    Q_OBJECT
public:
    ToggleTile(const QString& title, Binding<bool> isOn, Tint accent,
        std::function<void(const Binding<bool>&, bool)> commit, QWidget* parent = nullptr);
    void refresh();
    TileSwitch* tileSwitch() const { return switch_; }

private:
    Binding<bool> isOn_;
    TileSwitch* switch_;
};

// The Notifications tile: the switch reads on only while allowed and
// enabled; while blocked it is dimmed and disabled and a link under it
// opens the desktop's notification settings.
class NotificationsTile : public QWidget {
    Q_OBJECT
public:
    struct Input {
        NotificationAuthorization status = NotificationAuthorization::notDetermined;
        bool enabled = true;
        Tint accent;
    };
    NotificationsTile(Input input, std::function<void()> activate, std::function<void()> openSettings,
        QWidget* parent = nullptr);

    TogglePopoverTile* tile() const { return tile_; }
    // The link while blocked, else none.
    QAbstractButton* blockedLink() const { return link_; }

private:
    TogglePopoverTile* tile_;
    QAbstractButton* link_ = nullptr;
};

// The ink swatch in dark appearance, else the paper swatch.
QColor settingsCream(bool dark);

} // namespace bexo
