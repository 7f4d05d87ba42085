/*
 * Measures and paints the parts of a drop-down. The size hints and the paint methods use the same
 * paddings and gaps, so a change to one needs the same change in the other, or titles are cut
 * short. A click on an item runs the callback of its choice. The in-row copy calls its report
 * callback when it is moved, resized or shown; when told that the page draws the menu, it stops
 * painting and hides its items but stays in the layout to hold the room.
 */
#include "ui/settings/SettingsDropDown.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

const DesignTokens::FontRole kValueFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
constexpr qreal kChevron = 10;
constexpr qreal kCheck = 12;

} // namespace

SettingsChoiceButton::SettingsChoiceButton(const QString& title, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , title_(title)
{
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Fixed once from the title, which has no setter, so the width need not follow it later.
    setFixedWidth(sizeHint().width());
}

QSize SettingsChoiceButton::sizeHint() const
{
    const QFontMetricsF metrics(Typefaces::font(kValueFont));
    // 12 points of padding on each side and 6 before the chevron. With a title 50.2 wide and a
    // chevron side of 10 the sum is 90.2, rounded up to 91 so that the title is not cut.
    return { int(std::ceil(12 + metrics.horizontalAdvance(title_) + 6 + Icons::side(kChevron) + 12)), 32 };
}

QPainterPath SettingsChoiceButton::hitShape() const
{
    return Shapes::capsule(QRectF(rect()));
}

void SettingsChoiceButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(C::paper, this));
    const QFont font = Typefaces::font(kValueFont);
    const QFontMetricsF metrics(font);
    const QColor ink = ThemeColors::color(C::ink, this);
    const qreal chevron = Icons::side(kChevron);
    // What is left for the title after the paddings (24), the gap (6) and the chevron, the reverse
    // of the sum in sizeHint.
    const QRectF text(bounds.left() + 12, bounds.top(), bounds.width() - 24 - 6 - chevron, bounds.height());
    painter.setFont(font);
    painter.setPen(ink);
    // The extra point of width absorbs rounding, so a title that only just fits is not elided.
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        metrics.elidedText(title_, Qt::ElideRight, text.width() + 1));
    Icons::draw(painter, QRectF(text.right() + 6, bounds.center().y() - chevron / 2, chevron, chevron),
        "chevron.down", kChevron, DesignTokens::Weight::bold, ink);
}

SettingsMenuItem::SettingsMenuItem(const QString& title, bool current, bool focusLook, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , title_(title)
    , current_(current)
    , focusLook_(focusLook)
{
    setAccessibleName(title);
    setMinimumHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize SettingsMenuItem::sizeHint() const
{
    const QFontMetricsF metrics(Typefaces::font(kValueFont));
    const qreal gap = focusLook_ ? 6 : 8;
    // The checkmark's room is counted for an item that is not the current one too, so its width
    // does not depend on which choice is selected.
    return { int(std::ceil(12 + metrics.horizontalAdvance(title_) + gap + Icons::side(kCheck) + 12)), 32 };
}

void SettingsMenuItem::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ThemeColors::color(C::ink, this);
    const QFont font = Typefaces::font(kValueFont);
    const qreal check = Icons::side(kCheck);
    const qreal gap = focusLook_ ? 6 : 8;
    const QRectF text(bounds.left() + 12, bounds.top(), bounds.width() - 24 - gap - check, bounds.height());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(font).elidedText(title_, Qt::ElideRight, text.width() + 1));
    // Only the current item draws the mark; the title's rectangle leaves the room free either way.
    if (current_)
        Icons::draw(painter, QRectF(bounds.right() - 12 - check, bounds.center().y() - check / 2, check, check),
            "checkmark", kCheck, DesignTokens::Weight::bold, ink);
}

SettingsMenuPanel::SettingsMenuPanel(const std::vector<SettingsMenuChoice>& choices, QWidget* parent)
    : SettingsCard(parent, C::paper, 14)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(4);
    for (const SettingsMenuChoice& choice : choices) {
        auto* item = new SettingsMenuItem(choice.title, choice.current, false, this);
        // The callback is copied into the connection, so `choices` need not outlive the
        // constructor. A choice with an empty callback makes the click do nothing.
        connect(item, &QAbstractButton::clicked, this, [pick = choice.pick] {
            if (pick) pick();
        });
        column->addWidget(item);
        items_.push_back(item);
    }
}

// The minimum height follows from the number of choices: three give 4 + 3 * 32 + 2 * 4 + 4 = 112,
// and an empty list gives 8.
SettingsMenuCopy::SettingsMenuCopy(std::string id, const std::vector<SettingsMenuChoice>& choices, bool drawnByPage,
    std::function<void(const std::string&, QWidget*)> report, QWidget* parent)
    : SettingsMenuPanel(choices, parent)
    , id_(std::move(id))
    , report_(std::move(report))
{
    // Hidden items would give back their room: the panel keeps its height.
    setMinimumHeight(int(4 + choices.size() * 32 + (choices.empty() ? 0 : (choices.size() - 1) * 4) + 4));
    // A defined starting value for the comparison in setDrawnByPage: passing true then runs the
    // whole change, while passing false returns at once and leaves the items as the panel made
    // them.
    drawnByPage_ = false;
    setDrawnByPage(drawnByPage);
}

void SettingsMenuCopy::setDrawnByPage(bool drawn)
{
    if (drawn == drawnByPage_) return;
    drawnByPage_ = drawn;
    // While the page draws the menu, the copy only keeps its room.
    setAttribute(Qt::WA_TransparentForMouseEvents, drawn);
    for (SettingsMenuItem* item : items()) {
        item->setVisible(!drawn);
        item->setAccessibleName(drawn ? QString() : item->title());
    }
    update();
}

// A copy that is not visible has no place worth telling, so it reports nothing; the same goes for
// an empty callback.
void SettingsMenuCopy::reportFrame()
{
    if (report_ && isVisible()) report_(id_, this);
}

void SettingsMenuCopy::paintEvent(QPaintEvent* event)
{
    if (drawnByPage_) return; // opacity 0: the page's menu shows
    SettingsMenuPanel::paintEvent(event);
}

// Qt sends this only when the copy moves within its parent. Scrolling moves an ancestor instead,
// which is why the page also calls reportFrame itself.
void SettingsMenuCopy::moveEvent(QMoveEvent* event)
{
    SettingsMenuPanel::moveEvent(event);
    reportFrame();
}

void SettingsMenuCopy::resizeEvent(QResizeEvent* event)
{
    SettingsMenuPanel::resizeEvent(event);
    reportFrame();
}

// Moves and resizes before the copy is visible were dropped by reportFrame, so the first usable
// frame is told here.
void SettingsMenuCopy::showEvent(QShowEvent* event)
{
    SettingsMenuPanel::showEvent(event);
    reportFrame();
}

} // namespace bexo
