/*
 * Builds a column of an optional heading, a painted card and an optional footnote. The constructor
 * creates the parts in display order, and addRow then appends rows to the card's own layout. Title
 * and footer pointers stay null when the text is absent, so callers must check them.
 */
#include "ui/controls/SectionBox.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitAccessibility.h"
#include "ui/controls/CardLayout.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// Only the background: it fills its whole rectangle with a rounded shape, and the rows are laid
// out on top by the layout installed on it.
class Card : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(
            Shapes::roundedRect(rect(), SectionBox::cardRadius), ThemeColors::color(S::paperDeep, this));
    }
};

} // namespace

SectionBox::SectionBox(std::optional<QString> title, std::optional<QString> footer, QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // Tests presence, not content: an empty string still creates the label and takes up its line
    // and the spacing.
    if (title) {
        title_ = new KitLabel(*title,
            { .font = F::text(12, W::semibold, T::caption), .color = S::inkSoft, .padding = QMargins(4, 0, 0, 0) },
            this);
        title_->setAccessibleName(*title);
        KitAccessibility::markHeading(title_);
        column->addWidget(title_);
    }
    card_ = new Card(this);
    cardLayout_ = new CardLayout(card_);
    cardLayout_->setContentsMargins(
        cardHorizontalPadding, cardVerticalPadding, cardHorizontalPadding, cardVerticalPadding);
    QSizePolicy cardPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Wrapped rows grow taller as the card narrows, so the layout has to ask for a height at the
    // actual width.
    cardPolicy.setHeightForWidth(true);
    card_->setSizePolicy(cardPolicy);
    column->addWidget(card_);
    if (footer) {
        footer_ = new KitLabel(*footer,
            { .font = F::text(11, W::regular, T::caption), .color = S::inkMuted, .padding = QMargins(4, 0, 4, 0) },
            this);
        column->addWidget(footer_);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The box repeats the card's policy so that the dependence reaches the layout around it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SectionBox::addRow(QWidget* row)
{
    cardLayout_->addWidget(row);
}

} // namespace bexo
