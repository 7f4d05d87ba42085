/*
 * Lays out two equal tiles side by side, one with the session count and one with the water bar and
 * its count. All text and the bar's share arrive ready made in the content, which is read once in
 * the constructor. The tiles and the bar paint themselves and look up their colours at each paint.
 */
#include "ui/journal/JournalDayTotals.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// A tile: 12 points of padding on a deep-paper rounded rectangle.
class Tile final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::roundedRect(QRectF(rect()), 16), ThemeColors::color(Swatches::paperDeep, this));
    }
};

// The water bar: a line-coloured capsule with the mint share over it.
class WaterBar final : public QWidget {
public:
    // `fill` is the share of the width to cover, where 1 is the full bar. It is not clamped here,
    // so the content has to keep it at 1 or below.
    WaterBar(double fill, QWidget* parent)
        : QWidget(parent)
        , fill_(fill)
    {
        setFixedHeight(6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(rect());
        p.fillPath(Shapes::capsule(whole), ThemeColors::color(Swatches::line, this));
        // With nothing drunk only the track shows; a share of zero or less has no capsule to draw.
        if (fill_ <= 0) return;
        // The share grows from the left edge: a fill of 0.25 on a bar 80 wide covers 20.
        const QRectF share(whole.left(), whole.top(), whole.width() * fill_, whole.height());
        p.fillPath(Shapes::capsule(share), ThemeColors::color(Swatches::mintDeep, this));
    }

private:
    double fill_;
};

KitLabel* label(const std::string& text, const DesignTokens::FontRole& font, const DesignTokens::Swatch& ink, QWidget* parent)
{
    KitLabel::Look look;
    look.font = font;
    look.color = ink;
    look.singleLine = true;
    return new KitLabel(q(text), look, parent);
}

} // namespace

JournalDayTotals::JournalDayTotals(DayTotalsContent content, QWidget* parent)
    : QWidget(parent)
    , content_(std::move(content))
{
    // Joins both labels and values into one name for the whole widget. It reads content_, because
    // the parameter has already been moved from.
    setAccessibleName(
        q(content_.sessionsLabel + " " + content_.sessions + ", " + content_.waterLabel + " " + content_.water));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* sessions = new Tile(this);
    auto* sessionsColumn = new QVBoxLayout(sessions);
    sessionsColumn->setContentsMargins(12, 12, 12, 12);
    sessionsColumn->setSpacing(2);
    sessionsColumn->addWidget(label(content_.sessionsLabel, Fonts::label(11), Swatches::inkSoft, sessions));
    sessionsColumn->addWidget(
        label(content_.sessions, Fonts::display(28, Weight::heavy, TextStyle::title), Swatches::ink, sessions));
    sessionsColumn->addStretch(1);
    // Ignored drops the text's own width from the layout, so the equal stretch factors alone
    // decide: at 240 wide, less the gap of 8, each tile gets 116. With a preferred width the
    // longer text would win a wider tile.
    sessions->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(sessions, 1);

    auto* water = new Tile(this);
    auto* waterColumn = new QVBoxLayout(water);
    waterColumn->setContentsMargins(12, 12, 12, 12);
    waterColumn->setSpacing(6);
    waterColumn->addWidget(label(content_.waterLabel, Fonts::label(11), Swatches::inkSoft, water));
    // Holds the bar and the count in one strip, so both centre on the same line although the bar
    // is only 6 high.
    auto* gauge = new QWidget(water);
    gauge->setFixedHeight(28);
    auto* gaugeRow = new QHBoxLayout(gauge);
    gaugeRow->setContentsMargins(0, 0, 0, 0);
    gaugeRow->setSpacing(8);
    gaugeRow->addWidget(new WaterBar(content_.waterFill, gauge), 1, Qt::AlignVCenter);
    KitLabel* count
        = label(content_.water, Fonts::text(12, Weight::semibold, TextStyle::body), Swatches::inkSoft, gauge);
    // The count keeps its natural width and the bar takes what is left.
    count->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gaugeRow->addWidget(count, 0, Qt::AlignVCenter);
    waterColumn->addWidget(gauge);
    // Spare height goes below the content, so the labels of both tiles stay level at the top when
    // one tile is taller.
    waterColumn->addStretch(1);
    water->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(water, 1);
}

} // namespace bexo
