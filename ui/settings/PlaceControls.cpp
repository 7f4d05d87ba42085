/*
 * Draws the capsule pickers and keeps their selected segment in step with a setting. A click
 * writes the segment's value through the binding, then refresh() reads the binding back and marks
 * the matching segment, so the picker shows what was stored and not what was clicked. The track
 * paints the paper capsule and owns the list of segments; the segments paint only themselves.
 * Nothing here listens for changes, so code that changes the setting elsewhere has to call
 * refresh() for the picker to follow.
 */
#include "ui/settings/PlaceControls.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/settings/SettingsOptions.h"
#include "app/settings/SettingsRowTexts.h"
#include "ui/controls/EqualWidthRow.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

// Measuring and painting both take their font from here, so the width asked for in sizeHint() fits
// the text drawn later.
DesignTokens::FontRole segmentFont(qreal size)
{
    return DesignTokens::Fonts::text(size, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
}

} // namespace

CapsuleSegment::CapsuleSegment(const QString& title, bool selected, qreal fontSize, qreal padding, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , title_(title)
    , selected_(selected)
    , fontSize_(fontSize)
    , padding_(padding)
{
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void CapsuleSegment::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

// The title plus padding on both sides, rounded up so that a fraction of a point does not cut the
// text: a title 30.2 wide with padding 12 gives 54.2, so 55.
QSize CapsuleSegment::sizeHint() const
{
    const QFontMetricsF metrics(Typefaces::font(segmentFont(fontSize_)));
    return { int(std::ceil(metrics.horizontalAdvance(title_) + 2 * padding_)), 32 };
}

// Deliberately ignores the title, so a narrow layout may squeeze the segment: padding 8 gives 2 *
// 8 + 12 = 28. paintContent() then shortens the title with an ellipsis.
QSize CapsuleSegment::minimumSizeHint() const
{
    return { int(2 * padding_ + 12), 32 };
}

QPainterPath CapsuleSegment::hitShape() const
{
    return Shapes::capsule(QRectF(rect()));
}

void CapsuleSegment::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // An unselected segment fills nothing, so the track's paper shows through behind its ink text.
    if (selected_) painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(C::ink, this));
    const QFont font = Typefaces::font(segmentFont(fontSize_));
    const QRectF text = bounds.adjusted(padding_, 0, -padding_, 0);
    painter.setFont(font);
    painter.setPen(ThemeColors::color(selected_ ? C::paper : C::ink, this));
    // The one point added to the width keeps a title that fits exactly from being elided over a
    // rounding difference.
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
        QFontMetricsF(font).elidedText(title_, Qt::ElideRight, text.width() + 1));
}

CapsuleTrack::CapsuleTrack(QWidget* parent)
    : QWidget(parent)
{
}

void CapsuleTrack::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(C::paper, this));
}

RunningTimerPlaceControl::RunningTimerPlaceControl(Binding<RunningTimerPlace> chosen, QWidget* parent)
    : CapsuleTrack(parent)
    , place_(std::move(chosen))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // The margin leaves a ring of paper around the selected segment and makes the track 3 + 32 + 3
    // = 38 high.
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(0);
    // refresh() matches segments to places by index, so this order has to stay the same as its
    // order[] list.
    for (const RunningTimerPlace place : { RunningTimerPlace::notch, RunningTimerPlace::liveActivity }) {
        // Built unselected; the refresh() at the end of the constructor marks the current one.
        auto* segment = new CapsuleSegment(
            q(place == RunningTimerPlace::notch ? settingsRowText("Notch") : settingsRowText("Phone")), false, 12, 8,
            this);
        // The spoken name is the option's full title.
        segment->setAccessibleName(
            q(place == RunningTimerPlace::notch ? settingsRowText("Notch") : settingsRowText("Phone lock screen")));
        // place is captured by value because the loop variable is gone by the time of a click. The
        // write comes before refresh(), which would otherwise mark the old choice again.
        connect(segment, &QAbstractButton::clicked, this, [this, place] {
            place_.set(place);
            refresh();
        });
        row->addWidget(segment, 1);
        segments_.push_back(segment);
    }
    refresh();
}

void RunningTimerPlaceControl::refresh()
{
    const RunningTimerPlace current = place_();
    const RunningTimerPlace order[] = { RunningTimerPlace::notch, RunningTimerPlace::liveActivity };
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        segments_[i]->setSelected(order[i] == current);
        // Painting alone tells a screen reader nothing, so the same comparison also sets the
        // accessible state.
        KitAccessibility::setSelected(segments_[i], order[i] == current);
    }
}

RunningTimerPlaceRow::RunningTimerPlaceRow(Binding<RunningTimerPlace> place, QWidget* parent)
    : SettingsCard(parent)
{
    setObjectName("runningTimerPlaceRow");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    column->addWidget(new KitLabel(q(settingsRowText("Show running timers in")),
        { DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), C::ink }, this));
    // The binding is moved into the control, so place must not be used after this.
    control_ = new RunningTimerPlaceControl(std::move(place), this);
    column->addWidget(control_);
    column->addWidget(new KitLabel(q(settingsRowText(
                                                      "To hide the phone’s timer from the panel, turn it off in the "
                                                      "phone’s notification settings.")),
        { DesignTokens::Fonts::text(11, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), C::inkSoft }, this));
}

BarControl::BarControl(Binding<TrayDisplay> chosen, QWidget* parent)
    : CapsuleTrack(parent)
    , display_(std::move(chosen))
{
    setObjectName("barControl");
    auto* row = new EqualWidthRow(0, this);
    row->setContentsMargins(3, 3, 3, 3);
    for (const TrayDisplay display : { TrayDisplay::icon, TrayDisplay::timer }) {
        auto* segment = new CapsuleSegment(
            q(display == TrayDisplay::icon ? settingsRowText("Icon") : settingsRowText("Time left")), false, 13, 12,
            this);
        connect(segment, &QAbstractButton::clicked, this, [this, display] {
            display_.set(display);
            refresh();
        });
        row->addWidget(segment);
        segments_.push_back(segment);
    }
    refresh();
}

// Relies on the constructor having added the icon segment first and the timer segment second; both
// must exist before this runs.
void BarControl::refresh()
{
    const TrayDisplay current = display_();
    segments_[0]->setSelected(current == TrayDisplay::icon);
    segments_[1]->setSelected(current == TrayDisplay::timer);
}

} // namespace bexo
