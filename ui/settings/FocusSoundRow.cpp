/*
 * Builds a settings row: a title and a capsule menu button on one line, with a permission caption
 * under them. The button only draws its text and reports itself through moved; what a click opens
 * is left to the hooks given to the row. The caption is torn down and built again by each
 * show(permission), which also hides it when there is nothing to say. Its link either opens the
 * settings or asks for access, and the answer comes back through show(), so the caption follows
 * the new permission without the row being rebuilt.
 */
#include "ui/settings/FocusSoundRow.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/focus/FocusSound.h"
#include "app/model/TimerModel.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/SoundSettings.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

const DesignTokens::FontRole kButtonFont = DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
const DesignTokens::FontRole kCaptionFont
    = DesignTokens::Fonts::text(11.5, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
constexpr qreal kChevron = 10;

} // namespace

FocusMenuButton::FocusMenuButton(const QString& title, QWidget* parent)
    : PressScaleButton(ButtonLabel {}, parent)
    , title_(title)
{
    setFixedHeight(32);
    // The width is taken once from sizeHint(), which measures title_. There is no setter for
    // title_, so another choice needs a new button.
    setFixedWidth(sizeHint().width());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(q(settingsRowText("During Do Not Disturb")));
    KitAccessibility::setValue(this, title);
}

QSize FocusMenuButton::sizeHint() const
{
    const QFontMetricsF metrics(Typefaces::font(kButtonFont));
    // Left padding, text, gap, chevron and right padding, rounded up so the text is never a
    // fraction short. With a title of 60.2 and a chevron side of 10 the sum is 100.2, giving 101.
    // paintContent() lays out with the same numbers, so change both together.
    return { int(std::ceil(12 + metrics.horizontalAdvance(title_) + 6 + Icons::side(kChevron) + 12)), 32 };
}

QPainterPath FocusMenuButton::hitShape() const
{
    // The same capsule that paintContent() fills, so the corners outside the visible shape do not
    // belong to it.
    return Shapes::capsule(QRectF(rect()));
}

void FocusMenuButton::paintContent(QPainter& painter, const QRectF& bounds)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(C::line, this));
    const QFont font = Typefaces::font(kButtonFont);
    const qreal chevron = Icons::side(kChevron);
    // What sizeHint() added is taken off again: at a width of 101 with a chevron of 10, 61 is left
    // for a title of 60.2.
    const QRectF text(bounds.left() + 12, bounds.top(), bounds.width() - 24 - 6 - chevron, bounds.height());
    painter.setFont(font);
    painter.setPen(ThemeColors::color(C::ink, this));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title_);
    Icons::draw(painter, QRectF(text.right() + 6, bounds.center().y() - chevron / 2, chevron, chevron),
        "chevron.down", kChevron, DesignTokens::Weight::bold, ThemeColors::color(C::inkSoft, this));
}

void FocusMenuButton::moveEvent(QMoveEvent* event)
{
    PressScaleButton::moveEvent(event);
    // moved stays empty until an owner sets it, and calling an empty std::function throws, hence
    // the test here and in the two handlers below.
    if (moved) moved(this);
}

void FocusMenuButton::resizeEvent(QResizeEvent* event)
{
    PressScaleButton::resizeEvent(event);
    if (moved) moved(this);
}

void FocusMenuButton::showEvent(QShowEvent* event)
{
    PressScaleButton::showEvent(event);
    // Showing counts as a move too: the listener then hears of the button even when its geometry
    // is the same as before it was hidden.
    if (moved) moved(this);
}

FocusCaptionView::FocusCaptionView(std::shared_ptr<TimerModel> model, FocusPermission permission,
    std::function<void(std::function<void(FocusPermission)>)> requestFocus, std::function<void()> openSettings,
    QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , requestFocus_(std::move(requestFocus))
    , openSettings_(std::move(openSettings))
{
    auto* holder = new QVBoxLayout(this);
    holder->setContentsMargins(0, 0, 0, 0);
    // Needs the layout made above, because show() adds its line to layout().
    show(permission);
}

// This overload hides QWidget::show() for callers holding a FocusCaptionView; they need
// setVisible() or a qualified call to show the widget plainly.
void FocusCaptionView::show(FocusPermission permission)
{
    if (line_) {
        line_->hide();
        // Deleted later, not at once, because this can run inside the clicked signal of the link,
        // which is a child of line_, if the request answers straight away. Hiding it first keeps
        // the old line from standing beside the new one meanwhile.
        line_->deleteLater();
        line_ = nullptr;
        link_ = nullptr;
    }
    const auto caption = SoundSettings::focusStatusCaption(permission, static_cast<bool>(openSettings_));
    // Without a caption the whole view is hidden, so the column gives it no room; line_ and link_
    // then stay null.
    setVisible(caption.has_value());
    if (!caption) return;
    line_ = new QWidget(this);
    auto* row = new QHBoxLayout(line_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new KitLabel(q(caption->caption), { kCaptionFont, C::inkSoft, 2 }, line_));
    // A caption without a link leaves link_ null, so callers of link() must expect null.
    if (caption->link.empty()) {
        layout()->addWidget(line_);
        return;
    }
    auto* link = new QPushButton(q(caption->link), line_);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // The accent is read while the line is built and goes into the sheet as a fixed colour name.
    link->setStyleSheet(QString("QPushButton { border: none; padding: 0; color: %1; font-weight: 600; }")
                            .arg(ThemeColors::accent(model_->settings().accent.get()).name()));
    link->setFont(Typefaces::font(kCaptionFont));
    // asks is copied into the handler since caption is a local that ends with this call.
    connect(link, &QPushButton::clicked, this, [this, asks = caption->asks] {
        if (!asks) {
            if (openSettings_) openSettings_();
            return;
        }
        // The desktop's prompt, where it has one, shows over the popover.
        if (QWidget* top = window()) top->activateWindow();
        // The answer may come after this view is gone. alive_ belongs to the view, so the weak
        // pointer expires with it and the callback returns before touching this.
        std::weak_ptr<int> alive = alive_;
        SoundSettings::allowFocusStatus(model_, requestFocus_, [this, alive](FocusPermission status) {
            if (alive.expired()) return;
            show(status);
        });
    });
    row->addWidget(link);
    row->addStretch(1);
    link_ = link;
    layout()->addWidget(line_);
}

FocusSoundRow::FocusSoundRow(std::shared_ptr<TimerModel> model, FocusSound current, Hooks hooks, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("focusSoundRow");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* line = new QWidget(this);
    line->setMinimumHeight(32);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* title = new KitLabel(q(settingsRowText("During Do Not Disturb")),
        { DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), C::ink, 2 }, line);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(title, 1, Qt::AlignVCenter);
    button_ = new FocusMenuButton(q(bexo::title(current)), line);
    button_->setObjectName("focusMenuButton");
    button_->moved = hooks.pillMoved;
    // Copies just the one hook, so the handler does not depend on the hooks parameter, which ends
    // with the constructor.
    connect(button_, &QAbstractButton::clicked, this, [toggle = hooks.toggleMenu] {
        if (toggle) toggle();
    });
    row->addWidget(button_, 0, Qt::AlignVCenter);
    column->addWidget(line);
    // reading is a callable that may be unset; the permission then counts as not determined.
    const FocusPermission permission
        = model->focusAccess().reading ? model->focusAccess().reading().permission : FocusPermission::notDetermined;
    caption_ = new FocusCaptionView(model, permission, hooks.requestFocus, hooks.openFocusSettings, this);
    column->addWidget(caption_);
}

} // namespace bexo
