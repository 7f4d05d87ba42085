/*
 * Lays out three chips in a row and paints a one-pixel rule across the top edge. The constructor
 * builds the chips without text and wires their clicks to copies of the caller's callbacks;
 * present() then fills in the texts and can run again whenever the content changes. The journal
 * chip is a subclass of its own because it shows two texts in two fonts, so it both measures and
 * paints itself, and the two calculations have to agree. Colours are looked up while painting, not
 * stored.
 */
#include "ui/popover/PopoverFooter.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

#include "app/controls/ButtonLooks.h"
#include "ui/controls/ChipButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

constexpr qreal kPadding = 10;
constexpr qreal kSpacing = 6;

// A symbol and a label in the footer's chip font, 10 points in from each side.
ButtonLabel chipLabel(const std::string& symbol, const QString& text, const DesignTokens::Swatch& ink)
{
    ButtonLabel label;
    label.symbol = symbol;
    label.symbolSize = 11;
    label.symbolWeight = DesignTokens::Weight::semibold;
    label.text = text;
    label.font = DesignTokens::Fonts::label(11);
    label.color = ink;
    label.spacing = kSpacing;
    label.horizontalPadding = kPadding;
    // The same factor as the minimum width that present() gives the keep chip, so the text may
    // shrink about as far as the chip does.
    label.minimumScale = 0.8;
    return label;
}

// Used both to measure the detail and to draw it, so the width set aside fits the text.
const DesignTokens::FontRole kDetailFont = DesignTokens::Fonts::text(11, DesignTokens::Weight::regular, DesignTokens::TextStyle::body);

} // namespace

// The journal chip: "Journal" and, once today's focus reaches a minute,
// that focus in the lighter text face and soft ink after it.
class JournalChip final : public ChipButton {
public:
    explicit JournalChip(QWidget* parent)
        : ChipButton(chipLabel("book.closed", {}, DesignTokens::Swatches::ink), false, parent)
    {
    }

    void setContent(const QString& text, const QString& detail)
    {
        // Works on a copy of the current label, so the symbol, font and ink from the constructor
        // stay.
        ButtonLabel label = this->label();
        label.text = text;
        // sizeHint() and paintButton() add kPadding themselves, so the label carries none of its
        // own.
        label.horizontalPadding = 0;
        setLabel(label);
        detail_ = detail;
        // Today's focus, for a screen reader too.
        setAccessibleDescription(detail);
        // Both texts count towards the size hint, so the row has to ask for it again; update()
        // repaints even when the width comes out the same.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        // A label 60 wide with a detail of 30.4 gives 60 + 20 + 6 + 30.4 = 116.4, rounded up to
        // 117; without a detail it is 80, with no gap kept for it.
        qreal width = label().idealSize().width() + 2 * kPadding;
        if (!detail_.isEmpty()) width += kSpacing + detailWidth();
        return QSize(int(std::ceil(width)), int(ButtonLooks::chipHeight));
    }

protected:
    void paintButton(QPainter& painter) override
    {
        // The fill for each of the four pressed and hovered states; blendStates mixes them by the
        // current press and hover amounts, so a change can fade instead of jump.
        const auto fill = [&](bool pressed, bool hovered) {
            return ThemeColors::color(ButtonLooks::chipFill(false, pressed, hovered), this);
        };
        painter.fillPath(Shapes::capsule(rect()),
            blendStates(fill(false, false), fill(false, true), fill(true, false), fill(true, true), pressAmount(),
                hoverAmount()));
        // Placed by the label's ideal width, as in sizeHint(): a label 60 wide runs from 10 to 70
        // and the detail starts at 76.
        const qreal labelWidth = label().idealSize().width();
        const QRectF labelRect(kPadding, 0, labelWidth, height());
        label().draw(painter, labelRect, ThemeColors::color(DesignTokens::Swatches::ink, this));
        if (detail_.isEmpty()) return;
        // The extra 1 is slack, so rounding does not leave the detail wider than its rectangle.
        const QRectF detailRect(labelRect.right() + kSpacing, 0, detailWidth() + 1, height());
        TextDrawing::drawLine(painter, detailRect, detail_, Typefaces::font(kDetailFont),
            ThemeColors::color(DesignTokens::Swatches::inkSoft, this), Qt::AlignLeft | Qt::AlignVCenter, 1);
    }

private:
    qreal detailWidth() const { return QFontMetricsF(Typefaces::font(kDetailFont)).horizontalAdvance(detail_); }

    QString detail_;
};

PopoverFooter::PopoverFooter(Actions actions, QWidget* parent)
    : QWidget(parent)
    , keep_(new ChipButton(chipLabel("moon.zzz", {}, DesignTokens::Swatches::inkSoft), false, this))
    , journal_(new JournalChip(this))
    , settings_(new ChipButton(
          ButtonLabel::symbolOnly("gearshape", 12, DesignTokens::Weight::semibold, QSizeF(28, ButtonLooks::chipHeight)),
          false, this))
{
    // Preferred lets the row squeeze this chip below its hint, down to the minimum set in
    // present().
    keep_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // 1 point of hairline, then 12 of padding above the row.
    row->setContentsMargins(0, 13, 0, 0);
    row->setSpacing(8);
    row->addWidget(keep_);
    // Takes the spare width, which holds the keep chip at the left and the other two at the right.
    row->addStretch(1);
    row->addWidget(journal_);
    row->addWidget(settings_);
    // The callback is copied into the connection, since actions ends with the constructor; an
    // empty one makes the click do nothing.
    connect(keep_, &QAbstractButton::clicked, this, [a = actions.toggleKeepMenu] {
        if (a) a();
    });
    connect(journal_, &QAbstractButton::clicked, this, [a = actions.openJournal] {
        if (a) a();
    });
    connect(settings_, &QAbstractButton::clicked, this, [a = actions.openSettings] {
        if (a) a();
    });
}

void PopoverFooter::present(const FooterContent& content)
{
    // Set before the minimum width, which is taken from the new label's hint: a hint of 150 gives
    // a minimum of 120.
    keep_->setLabel(chipLabel(content.keepSymbol, q(content.keepText),
        content.keepOn ? DesignTokens::Swatches::ink : DesignTokens::Swatches::inkSoft));
    // A long mode text gives way first, shrinking to 0.8 before it is cut.
    keep_->setMinimumWidth(int(keep_->sizeHint().width() * 0.8));
    keep_->updateGeometry();
    keep_->setAccessibleName(q(content.keepAccessibleName));
    // A missing detail becomes an empty string, which drops both the detail and its gap from the
    // chip.
    journal_->setContent(q(content.journalText), content.journalDetail ? q(*content.journalDetail) : QString());
    journal_->setToolTip(q(content.journalTooltip));
    journal_->setAccessibleName(q(content.journalTooltip));
    settings_->setToolTip(q(content.settingsTooltip));
    settings_->setAccessibleName(q(content.settingsTooltip));
}

QWidget* PopoverFooter::keepChip() const
{
    return keep_;
}

QWidget* PopoverFooter::journalChip() const
{
    return journal_;
}

QWidget* PopoverFooter::settingsButton() const
{
    return settings_;
}

void PopoverFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), ThemeColors::color(DesignTokens::Swatches::line, this));
}

} // namespace bexo
