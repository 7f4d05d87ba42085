/*
 * Lays out one journal entry as a line of labels and draws a thin line under them. The constructor
 * turns the entry into display text once, keeps it in content_ and builds the child widgets from
 * that. Nothing updates them afterwards, so a changed entry needs a new row.
 */
#include "ui/journal/JournalRow.h"

#include "app/popover/PopoverTexts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/text/ViewTexts.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/SymbolView.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

} // namespace

JournalRow::JournalRow(const JournalEntry& entry, const std::string& language, bool dark, QWidget* parent)
    : QWidget(parent)
    , content_(journalRow(entry, language))
{
    setMinimumHeight(kMinimumHeight);
    auto* row = new QHBoxLayout(this);
    // The 1-point bottom margin keeps the children off the hairline that paintEvent() draws.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(8);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(1);
    KitLabel::Look title;
    title.font = Fonts::text(13, Weight::semibold, TextStyle::body);
    title.color = ThemeColors::tileSoft(Swatches::ink, dark);
    title.singleLine = true;
    lines->addWidget(new KitLabel(q(content_.title), title, this));
    if (content_.subtitle) {
        KitLabel::Look subtitle;
        subtitle.font = Fonts::text(11, Weight::semibold, TextStyle::body);
        subtitle.color = ThemeColors::tileSoft(Swatches::inkSoft, dark);
        subtitle.singleLine = true;
        lines->addWidget(new KitLabel(q(*content_.subtitle), subtitle, this));
    }
    // The stretch of 1 gives the text column the spare width, while the duration keeps its own
    // width through its fixed size policy.
    row->addLayout(lines, 1);
    row->addSpacing(4);

    if (content_.companion) {
        auto* companion = new SymbolView("iphone", 10, Weight::semibold, ThemeColors::tileSoft(Swatches::inkSoft, dark));
        companion->setParent(this);
        // The mark shows no text, so this name is what a screen reader has to go by.
        companion->setAccessibleName(QString::fromStdString(popoverText("From your phone")));
        row->addWidget(companion);
    }
    KitLabel::Look duration;
    duration.font = Fonts::listNumber(18);
    duration.color = Swatches::ink;
    duration.singleLine = true;
    duration.alignment = Qt::AlignRight;
    auto* figure = new KitLabel(q(content_.duration), duration, this);
    figure->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(figure);
}

void JournalRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the last point of the height: a row 44 high gets its line from y 43 to 44.
    p.fillRect(QRectF(0, height() - 1, width(), 1), ThemeColors::color(Swatches::line, this));
}

} // namespace bexo
