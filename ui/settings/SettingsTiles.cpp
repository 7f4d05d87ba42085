/*
 * Builds the card tiles of the settings pages on one frame, a pressable card with a title over a
 * bottom line. The whole tile is the button: title and bottom line let the mouse through, so a
 * switch in the bottom line only displays a state and the tile's clicked signal does the work.
 * ToggleTile reads and writes its value through a binding and redraws from it after each click.
 * NotificationsTile instead fixes its look from the status it is built with and wraps a tile
 * together with an optional line below it.
 */
#include "ui/settings/SettingsTiles.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/controls/ToggleRowValue.h"
#include "app/settings/MainSettingsContent.h"
#include "app/settings/NotificationSwitch.h"
#include "app/settings/SettingsTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

// The layout in the TogglePopoverTile constructor and the sum in `heightForWidth` both use these
// three values; a margin changed in one place only would clip the title or leave a gap.
constexpr int kPadH = 12;
constexpr int kPadV = 10;
constexpr int kGap = 8;

// A plain text button in the accent colour (the "Blocked" link).
class AccentLink final : public QAbstractButton {
public:
    AccentLink(const QString& text, Tint accent, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        label_ = new KitLabel(
            text, { DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), accent }, this);
        // Without this the label would take the press and the button around it would not see the
        // click.
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label_);
    }

protected:
    // The base class leaves paintEvent pure virtual, so it has to be defined; the child label
    // already draws the text.
    void paintEvent(QPaintEvent*) override { }

private:
    KitLabel* label_;
};

} // namespace

TogglePopoverTile::TogglePopoverTile(const QString& title, QWidget* bottom, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , title_(new KitLabel(title,
          { DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body),
              DesignTokens::Swatches::ink, 3 },
          this))
    , bottom_(bottom)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The bottom line may arrive without a parent; the tile adopts it here and Qt then deletes it
    // with the tile. It must not be null.
    bottom_->setParent(this);
    // This covers the children of the bottom line too, so a press on the switch reaches the tile.
    bottom_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    column->setSpacing(kGap);
    column->addWidget(title_);
    column->addStretch(1);
    column->addWidget(bottom_);
}

int TogglePopoverTile::heightForWidth(int width) const
{
    const int inner = title_->heightForWidth(width - 2 * kPadH) + kGap + bottom_->sizeHint().height() + 2 * kPadV;
    return std::max(kMinimumHeight, inner);
}

QSize TogglePopoverTile::sizeHint() const
{
    return { 150, heightForWidth(150) };
}

QSize TogglePopoverTile::minimumSizeHint() const
{
    return { 100, kMinimumHeight };
}

QPainterPath TogglePopoverTile::hitShape() const
{
    // The same radius of 14 as the card filled in `paintContent`; change both together, or the
    // corners of the shape and the card differ.
    return Shapes::roundedRect(QRectF(rect()), 14);
}

void TogglePopoverTile::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::roundedRect(bounds, 14), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
}

QWidget* notificationFace(const QString& status, QWidget* control, QWidget* parent)
{
    auto* face = new QWidget(parent);
    auto* row = new QHBoxLayout(face);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new KitLabel(status,
        { DesignTokens::Fonts::text(11.5, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body),
            DesignTokens::Swatches::inkSoft, 1, true },
        face));
    row->addStretch(1);
    row->addSpacing(4);
    // The face takes over the control, so the caller hands in a switch without a parent.
    control->setParent(face);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return face;
}

namespace {

QWidget* switchLine(TileSwitch* control)
{
    // Made without a parent because it is built as an argument to the base constructor, before the
    // tile exists; the stretch pushes the switch to the trailing edge.
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    control->setParent(line);
    row->addWidget(control);
    return line;
}

} // namespace

ToggleTile::ToggleTile(const QString& title, Binding<bool> isOn, Tint accent,
    std::function<void(const Binding<bool>&, bool)> commit, QWidget* parent)
    : TogglePopoverTile(title, switchLine(new TileSwitch(isOn(), accent)), parent)
    , isOn_(std::move(isOn))
    , switch_(findChild<TileSwitch*>())
{
    // The base is built before the members, so `isOn` is read for the switch before it is moved
    // into `isOn_`. The switch is created inside the base's argument and no pointer to it is kept,
    // so findChild looks it up, which works because the tile has adopted the bottom line by then.
    setAccessibleName(title);
    connect(this, &QAbstractButton::clicked, this, [this, commit = std::move(commit)] {
        // The new value is the negation of what the binding holds now, not of what the switch
        // shows. `refresh` then reads the binding again, so if `commit` leaves the value alone the
        // switch stays where it was.
        if (commit) commit(isOn_, !isOn_());
        refresh();
    });
}

void ToggleTile::refresh()
{
    switch_->setOn(isOn_());
    KitAccessibility::setToggle(this, isOn_());
    KitAccessibility::setValue(this, q(ToggleRowValue::spoken(isOn_())));
}

NotificationsTile::NotificationsTile(
    Input input, std::function<void()> activate, std::function<void()> openSettings, QWidget* parent)
    : QWidget(parent)
{
    // Both states are worked out once; there is no refresh here, so a changed status or setting
    // needs a new tile.
    const bool blocked = NotificationSwitch::blocked(input.status);
    const bool on = MainSettingsContent::notificationsOn(input.status, input.enabled);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* control = new TileSwitch(on, input.accent);
    tile_ = new TogglePopoverTile(q(settingsText("Notifications")),
        notificationFace(q(on ? settingsText("On") : settingsText("Off")), control, nullptr), this);
    tile_->setToolTip(q(settingsText("Get a notification when a timer ends.")));
    tile_->setAccessibleName(q(settingsText("Notifications")));
    KitAccessibility::setToggle(tile_, on);
    KitAccessibility::setValue(tile_, q(settingsText(on ? "On" : "Off")));
    // A disabled button emits no clicked signal, so `activate` cannot run while notifications are
    // blocked.
    tile_->setEnabled(!blocked);
    if (blocked) {
        // The effect dims the tile with all its children and belongs to the tile once set. The
        // line below is a sibling, so it keeps its full strength.
        auto* dim = new QGraphicsOpacityEffect(tile_);
        dim->setOpacity(0.4);
        tile_->setGraphicsEffect(dim);
    }
    connect(tile_, &QAbstractButton::clicked, this, [activate = std::move(activate)] {
        if (activate) activate();
    });
    column->addWidget(tile_);
    // `link_` stays null on this path, so `blockedLink()` returns null although the tile is
    // blocked. The test has to come before `openSettings` is moved into the link's handler.
    if (blocked && !openSettings) {
        // Nothing here can open them: say where they are instead of a link.
        auto* where = new KitLabel(q(settingsText("Blocked in your desktop’s notification settings.")),
            { DesignTokens::Fonts::text(11.5, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body),
                DesignTokens::Swatches::inkSoft, 2 },
            this);
        where->setAccessibleName(q(settingsText("Notifications, Off, blocked in your desktop’s settings")));
        column->addWidget(where);
    } else if (blocked) {
        link_ = new AccentLink(q(settingsText("Blocked in your desktop’s settings")), input.accent, this);
        link_->setAccessibleName(q(settingsText("Notifications, Off, blocked in your desktop’s settings")));
        connect(link_, &QAbstractButton::clicked, this, [openSettings = std::move(openSettings)] {
            if (openSettings) openSettings();
        });
        column->addWidget(link_);
    }
}

QColor settingsCream(bool dark)
{
    return ThemeColors::tileSoft(dark ? DesignTokens::Swatches::ink : DesignTokens::Swatches::paper, dark);
}

} // namespace bexo
