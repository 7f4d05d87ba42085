/*
 * Shows a finished timer's title and subtitle above a main button that dismisses it and, when the
 * content offers it, a second one that adds five minutes. The text is worked out once in the
 * constructor, and one function computes every rectangle. Height, button placement and painting
 * all go through that function, so they agree at a given width. The buttons act on the model
 * through the timer's identifier.
 */
#include "ui/cards/TimesUpCard.h"

#include <cmath>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>

#include "ui/controls/PressScaleButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

constexpr qreal kPadding = 16;
constexpr qreal kSpacing = 8;
// Fixed colours for the buttons, unlike the card's fill and text, which are looked up through
// ThemeColors for this widget.
const QColor kDeepInk = QColor(43, 35, 32);
const QColor kCream = QColor(251, 244, 234);

QFont titleFont()
{
    QFont font
        = Typefaces::font(DesignTokens::Fonts::display(40, DesignTokens::Weight::heavy, DesignTokens::TextStyle::largeTitle));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return font;
}

QFont subtitleFont()
{
    return Typefaces::font(DesignTokens::Fonts::bodyStrong);
}

// A capsule button: filled (the main one) or outlined, its title centred.
class CapsuleButton final : public PressScaleButton {
public:
    CapsuleButton(const QString& title, qreal size, bool filled, qreal height, QWidget* parent)
        : PressScaleButton(ButtonLabel::textOnly(title, DesignTokens::Fonts::button(size)), parent)
        , filled_(filled)
    {
        setAccessibleName(title);
        setFixedHeight(int(height));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        if (filled_) {
            painter.fillPath(Shapes::capsule(bounds), kDeepInk);
            label().draw(painter, bounds, kCream);
            return;
        }
        painter.setPen(QPen(kDeepInk, 1.5));
        // Inset by half the pen's width, so the stroke isn't clipped at the button's edges.
        painter.drawPath(Shapes::capsule(bounds.adjusted(0.75, 0.75, -0.75, -0.75)));
        label().draw(painter, bounds, kDeepInk);
    }

private:
    bool filled_;
};

} // namespace

// content_ is computed from slot_, and main_ takes its title from content_, so the class has to
// declare the three in that order.
TimesUpCard::TimesUpCard(std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , slot_(std::move(slot))
    , content_(TimesUpCardContent::of(*slot_))
    , main_(new CapsuleButton(q(content_.mainButton), 16, true, 52, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAccessibleName(q(content_.title));
    // Lets the card itself take keyboard focus, which keyPressEvent needs to receive keys
    // directly.
    setFocusPolicy(Qt::StrongFocus);
    // The main button is the default action.
    main_->setShortcut(Qt::Key_Return);
    // The click handlers hold their own copies of the model pointer and the identifier, so they
    // read nothing from the card while the action runs.
    const Uuid id = slot_->id;
    connect(main_, &QAbstractButton::clicked, this, [model = model_, id] { TimesUpCardContent::dismiss(*model, id); });
    if (content_.offersFiveMore) {
        fiveMore_ = new CapsuleButton(q(content_.fiveMoreLabel), 14, false, 40, this);
        fiveMore_->setToolTip(q(content_.fiveMoreTooltip));
        connect(fiveMore_, &QAbstractButton::clicked, this,
            [model = model_, id] { TimesUpCardContent::addFiveMinutes(*model, id); });
    }
}

// Stacks the parts from the top and adds up the height. With the subtitle ending at s, the main
// button spans s + 16 to s + 68; the second button, if present, spans s + 76 to s + 116 and the
// height is s + 132, otherwise s + 84.
TimesUpCard::Frames TimesUpCard::frames(qreal width) const
{
    Frames f;
    // Below a width of 32 the padding would make this negative, so it stops at zero.
    const qreal inner = std::max<qreal>(width - 2 * kPadding, 0);
    qreal y = kPadding;
    f.title = QRectF(kPadding, y, inner, std::ceil(QFontMetricsF(titleFont()).height()));
    y = f.title.bottom() + kSpacing;
    // A timer without a name keeps the subtitle's line, so Stop and +5 min
    // stand where they do for a named one.
    const QString subtitle = content_.subtitle.empty() ? QStringLiteral(" ") : q(content_.subtitle);
    // The subtitle may wrap to two lines, which makes the card's height depend on its width.
    f.subtitle = QRectF(kPadding, y, inner, TextDrawing::height(subtitle, subtitleFont(), inner, 2));
    y = f.subtitle.bottom() + kSpacing;
    // 8 points of padding above the main button.
    f.main = QRectF(kPadding, y + 8, inner, 52);
    y = f.main.bottom();
    if (fiveMore_) {
        f.fiveMore = QRectF(kPadding, y + kSpacing, inner, 40);
        y = f.fiveMore.bottom();
    }
    f.height = y + kPadding;
    return f;
}

int TimesUpCard::heightForWidth(int width) const
{
    // Rounded up, so a fractional height doesn't cut into the bottom padding.
    return int(std::ceil(frames(width).height));
}

QSize TimesUpCard::sizeHint() const
{
    // The popover lays cards out 320 points wide.
    const int w = 320;
    return QSize(w, heightForWidth(w));
}

void TimesUpCard::resizeEvent(QResizeEvent*)
{
    const Frames f = frames(width());
    main_->setGeometry(f.main.toAlignedRect());
    if (fiveMore_) fiveMore_->setGeometry(f.fiveMore.toAlignedRect());
}

// Handles Return and the keypad's Enter, which is a separate key in Qt and not covered by the
// button's shortcut. Using click() takes the same route as a mouse press; other keys go on to
// QWidget.
void TimesUpCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        main_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TimesUpCard::paintEvent(QPaintEvent*)
{
    const Frames f = frames(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::roundedRect(QRectF(rect()), 20), ThemeColors::color(DesignTokens::Swatches::coral, this));
    const QColor onAccent = ThemeColors::color(DesignTokens::Swatches::onAccent, this);
    TextDrawing::drawLine(
        painter, f.title, q(content_.title), titleFont(), onAccent, Qt::AlignLeft | Qt::AlignVCenter, 0.7);
    // A missing subtitle still has its space reserved in frames, but nothing is drawn there.
    if (!content_.subtitle.empty())
        TextDrawing::drawWrapped(painter, f.subtitle, q(content_.subtitle), subtitleFont(), onAccent, 2);
}

} // namespace bexo
