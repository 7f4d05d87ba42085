/*
 * Shows the day's water as one painted line with two child buttons and keeps both in step with the
 * model. Log changes and journal announcements lead to refresh(), which builds a new content value
 * and, if it differs, updates the buttons and calls place(). That measures the parts, chooses a
 * layout and stores the rectangles paintEvent() draws from, so a new text or width has to pass
 * through place() before it is painted. Clicks write to the model's water object; the row itself
 * changes when the log's signal comes back.
 */
#include "ui/water/WaterRowView.h"

#include <cmath>

#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "app/controls/Haptics.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/controls/ChipButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/water/DrinkMenu.h"

namespace bexo {

namespace {

const DesignTokens::FontRole kWordFont = DesignTokens::Fonts::label(12);
const DesignTokens::FontRole kAmountFont = DesignTokens::Fonts::text(12, DesignTokens::Weight::regular, DesignTokens::TextStyle::body);
constexpr qreal kIconSize = 12;
constexpr qreal kBarHeight = 5;

// The chevron that opens the drink menu: no frame, its whole 22 x 28 frame
// takes clicks.
class MenuChevron final : public KitButton {
public:
    explicit MenuChevron(QWidget* parent)
        : KitButton(ButtonLabel::symbolOnly("chevron.down", 9, DesignTokens::Weight::bold, QSizeF(22, 28)), parent)
    {
        setFixedSize(22, 28);
    }

protected:
    QPainterPath hitShape() const override
    {
        QPainterPath all;
        all.addRect(QRectF(rect()));
        return all;
    }
    void paintButton(QPainter& painter) override
    {
        label().draw(painter, QRectF(rect()), ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
    }
};

// The constructor calls this with an empty text; refresh() then replaces the label as a whole, so
// symbol, font and padding are set again for a new text.
ButtonLabel oneClickLabel(const QString& text)
{
    ButtonLabel label;
    label.symbol = "plus";
    label.symbolSize = 10;
    label.symbolWeight = DesignTokens::Weight::bold;
    label.text = text;
    label.font = DesignTokens::Fonts::label(11);
    label.color = DesignTokens::Swatches::ink;
    label.spacing = 4;
    label.horizontalPadding = 10;
    return label;
}

void levelChange()
{
    Haptics::perform(HapticPattern::levelChange);
}

} // namespace

WaterRowView::WaterRowView(std::shared_ptr<TimerModel> model, std::string locale, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , locale_(std::move(locale))
    , oneClick_(new ChipButton(oneClickLabel({}), true, this))
    , menu_(new MenuChevron(this))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(oneClick_, &QAbstractButton::clicked, this, [this] {
        levelChange();
        model_->water().logDrink(std::nullopt);
    });
    connect(menu_, &QAbstractButton::clicked, this, [this] { openDrinkMenu(); });
    subscriptions_.push_back(model_->water().log.changed().connect([this](const WaterLog&) { refresh(); }));
    // The journal announces before it changes: read it once the change is in.
    subscriptions_.push_back(model_->journal().objectWillChange.connect([this] {
        // Announcements that arrive before the event loop runs again share one refresh: five in a
        // row start one timer. The flag falls before refresh() so that an announcement during it
        // can queue the next.
        if (refreshQueued_) return;
        refreshQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            refreshQueued_ = false;
            refresh();
        });
    }));
    refresh();
}

void WaterRowView::refresh()
{
    const WaterRowContent next = waterRowContent(
        model_->water().log.get(), model_->water().todayMilliliters(), locale_, TextTables::currentLanguage());
    // A change that leaves the row's values as they were ends here, without a relayout or repaint.
    // The button's own text is compared too, so equal content alone does not skip a button that
    // shows something else.
    if (next == content_ && oneClick_->label().text == q(next.buttonLabel)) return;
    content_ = next;
    oneClick_->setLabel(oneClickLabel(q(content_.buttonLabel)));
    oneClick_->setToolTip(q(content_.buttonTooltip));
    oneClick_->setAccessibleName(q(content_.buttonSpoken));
    menu_->setToolTip(q(content_.menuTooltip));
    menu_->setAccessibleName(q(content_.menuTooltip));
    setAccessibleName(q(content_.word));
    // The parent layout learns of the new size hint, but a resize event follows only if the size
    // really changes, so the parts are placed here directly.
    updateGeometry();
    place();
    update();
}

void WaterRowView::openDrinkMenu()
{
    // The menu's handler holds the model weakly, so an open menu does not keep it alive; a pick
    // after the model is gone logs nothing.
    std::weak_ptr<TimerModel> weak = model_;
    auto items = drinkItems(model_->water().log.get(), locale_, TextTables::currentLanguage(), [weak](int ml) {
        levelChange();
        if (auto model = weak.lock()) model->water().logDrink(ml);
    });
    DrinkMenu::show(std::move(items), QPointer<QWidget>(menu_));
}

// Widths are rounded up, so a text of 30.2 pixels gets 31 and is not cut. The word is measured
// even while it is left out, since the layout choice needs its width to bring it back.
WaterRowWidths WaterRowView::measure() const
{
    WaterRowWidths w;
    w.icon = static_cast<int>(std::ceil(Icons::side(kIconSize)));
    w.word = static_cast<int>(std::ceil(TextDrawing::idealWidth(q(content_.word), Typefaces::font(kWordFont))));
    w.amount = static_cast<int>(std::ceil(TextDrawing::idealWidth(q(content_.amount), Typefaces::font(kAmountFont))));
    w.oneClick = oneClick_->sizeHint().width();
    w.menu = menu_->width();
    return w;
}

QSize WaterRowView::sizeHint() const
{
    return { waterRowWidth(WaterRowLayout::wordAndBar, measure()), kHeight };
}

QSize WaterRowView::minimumSizeHint() const
{
    return { waterRowWidth(WaterRowLayout::compact, measure()), kHeight };
}

void WaterRowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    model_->water().refresh();
}

void WaterRowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void WaterRowView::place()
{
    const WaterRowWidths w = measure();
    layout_ = fitWaterRow(width(), w);
    const qreal mid = height() / 2.0;
    qreal x = kWaterRowPadding;
    iconRect_ = QRectF(x, mid - w.icon / 2.0, w.icon, w.icon);
    x += w.icon + kWaterRowSpacing;
    // Cleared first, as an earlier, wider layout may have left a rectangle; paintEvent() takes an
    // empty one as a part left out.
    wordRect_ = QRectF();
    if (layout_ == WaterRowLayout::wordAndBar) {
        wordRect_ = QRectF(x, 0, w.word, height());
        x += w.word + kWaterRowSpacing;
    }
    // The bar (or, without it, the spacer) takes what the fixed parts leave.
    const qreal right = width() - kWaterRowPadding;
    const qreal fixedRight = w.amount + kWaterRowSpacing + w.oneClick + kWaterRowSpacing + w.menu;
    // Say x is 100, right 300, the spacing 8, and amount, button and chevron are 60, 50 and 22
    // wide: fixedRight is 148, so 300 - 148 - 8 - 100 leaves 44, and the chevron ends exactly at
    // 300. In a row too narrow for its parts this stays 0, and they run over the right edge
    // instead of overlapping.
    const qreal flexible = std::max<qreal>(0, right - fixedRight - kWaterRowSpacing - x);
    barRect_ = layout_ == WaterRowLayout::compact ? QRectF() : QRectF(x, mid - kBarHeight / 2, flexible, kBarHeight);
    // Compact has no bar but still skips the flexible width, which keeps the amount and the
    // buttons at the right edge.
    x += flexible + kWaterRowSpacing;
    amountRect_ = QRectF(x, 0, w.amount, height());
    x += w.amount + kWaterRowSpacing;
    const QSize chip = oneClick_->sizeHint();
    oneClick_->setGeometry(static_cast<int>(x), static_cast<int>(std::round(mid - chip.height() / 2.0)), chip.width(),
        chip.height());
    x += chip.width() + kWaterRowSpacing;
    menu_->move(static_cast<int>(x), static_cast<int>(std::round(mid - menu_->height() / 2.0)));
}

void WaterRowView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(DesignTokens::Swatches::paperCard, this));
    Icons::draw(painter, iconRect_, "drop.fill", kIconSize, DesignTokens::Weight::semibold,
        ThemeColors::color(DesignTokens::Swatches::mintDeep, this));
    if (!wordRect_.isEmpty()) {
        TextDrawing::drawLine(painter, wordRect_, q(content_.word), Typefaces::font(kWordFont),
            ThemeColors::color(DesignTokens::Swatches::ink, this));
    }
    if (!barRect_.isEmpty()) {
        painter.fillPath(Shapes::capsule(barRect_), ThemeColors::color(DesignTokens::Swatches::line, this));
        QRectF fill = barRect_;
        // A share of the track: 0.25 of a 44 wide bar fills 11. At 0 nothing is drawn over the
        // track.
        fill.setWidth(barRect_.width() * content_.barFill);
        if (fill.width() > 0) {
            painter.fillPath(Shapes::capsule(fill), ThemeColors::color(DesignTokens::Swatches::mintDeep, this));
        }
    }
    TextDrawing::drawLine(painter, amountRect_, q(content_.amount), Typefaces::font(kAmountFont),
        ThemeColors::color(DesignTokens::Swatches::inkSoft, this));
}

} // namespace bexo
