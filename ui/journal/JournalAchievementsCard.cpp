/*
 * Builds the whole card in the constructor: a column of rows, each with a picture, a title that
 * takes the spare width, and a check or a progress figure at the trailing edge. The content is
 * kept in rows_, but the child widgets are made from it once and not updated afterwards, so new
 * progress needs a new card. Row colours come from the scheme passed in, and paintEvent uses the
 * same scheme from dark_ for the paper behind the rows.
 */
#include "ui/journal/JournalAchievementsCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"
#include "ui/controls/SymbolView.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/journal/JournalArtView.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

} // namespace

JournalAchievementsCard::JournalAchievementsCard(std::vector<AchievementRowContent> rows, bool dark, QWidget* parent)
    : QWidget(parent)
    , rows_(std::move(rows))
    , dark_(dark)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Loops over the member: the rows parameter was moved from in the initialiser list and no
    // longer holds the content.
    for (const AchievementRowContent& content : rows_) {
        auto* row = new QWidget(this);
        row->setMinimumHeight(40);
        // An earned row is named by its title alone; an unearned one adds its figure, so title "A"
        // with progress "2/3" gives "A, 2/3".
        row->setAccessibleName(q(content.title + (content.earned ? "" : ", " + content.progress)));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 0, 8, 0);
        auto* art = computerArt(content.art, row);
        art->setFixedSize(28, 28);
        line->addWidget(art);
        KitLabel::Look title;
        title.font = Fonts::text(13, Weight::semibold, TextStyle::body);
        title.color = ThemeColors::tileSoft(Swatches::ink, dark);
        title.singleLine = true;
        line->addWidget(new KitLabel(q(content.title), title, row), 1);
        if (content.earned) {
            line->addWidget(
                new SymbolView("checkmark", 12, Weight::bold, ThemeColors::tileSoft(Swatches::ink, dark), {}, row));
        } else {
            KitLabel::Look progress;
            progress.font = Fonts::text(12, Weight::semibold, TextStyle::body);
            progress.color = ThemeColors::tileSoft(Swatches::inkSoft, dark);
            progress.singleLine = true;
            progress.alignment = Qt::AlignRight;
            auto* figure = new KitLabel(q(content.progress), progress, row);
            // Fixed keeps the figure at its own width, so a long title gives way before the
            // progress does.
            figure->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            line->addWidget(figure);
        }
        column->addWidget(row);
    }
}

void JournalAchievementsCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::roundedRect(QRectF(rect()), 16), ThemeColors::tileSoft(Swatches::paperCard, dark_));
}

} // namespace bexo
