/*
 * Draws one shortcut row and the field that records its keys, reading all state from a
 * HotkeyController and a HotkeyRecorder held by reference, which must outlive both widgets. Clicks
 * call beginRecording() or clear() on the recorder, and captured key presses go to
 * handleRecorded(). None of these handlers redraws the row, so refresh() has to run after either
 * object changes. The row's refresh() updates its own labels, then the field, then the field's
 * position. One recorder is compared against each row's action, so a row treats recording as its
 * own only when the actions match.
 */
#include "ui/settings/HotkeyRowView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/model/TimerModel.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/HotkeyRows.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/HotkeyFieldClick.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/hotkeys/HotkeyCaptureView.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

// Shared by the painting of the label and by sizeHint(), so what is measured is what is drawn.
const DesignTokens::FontRole kFieldFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);

QColor systemRed(const QWidget* widget)
{
    // Picks the red by the widget's own appearance, a slightly lighter one on dark.
    return ThemeColors::appearanceOf(widget) == Appearance::dark ? QColor(0xFF, 0x45, 0x3A) : QColor(0xFF, 0x3B, 0x30);
}

// A button drawn by its field: the label or the clear mark.
class FieldPart final : public QAbstractButton {
public:
    // paint must not be empty, since paintEvent() calls it without a test. It is handed the widget
    // so that it can look up theme colours for it.
    FieldPart(std::function<void(QPainter&, const QRect&, const QWidget*)> paint, QWidget* parent)
        : QAbstractButton(parent)
        , paint_(std::move(paint))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint_(p, rect(), this);
    }

private:
    std::function<void(QPainter&, const QRect&, const QWidget*)> paint_;
};

// Draws the warning triangle on the widget it watches.
class WarningMark final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter must sit on a QWidget, given the cast below. A painter can open on the widget
        // here because its paint event is just being delivered.
        if (event->type() != QEvent::Paint) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QPainter p(widget);
        p.setRenderHint(QPainter::Antialiasing);
        Icons::draw(p, QRectF(widget->rect()), "exclamationmark.triangle.fill", 12, DesignTokens::Weight::bold,
            systemRed(widget));
        // Swallows the paint event, so the widget's own paintEvent() does not run after the
        // triangle is drawn.
        return true;
    }
};

// A first-click catcher covering a part and doing what it does.
void catchFirstClick(QAbstractButton* part)
{
    // The catcher is a child of the part and dies with it, so the plain pointer it captures stays
    // valid. Going through click() emits the part's clicked signal, and both ways in reach the
    // same handler.
    auto* click = new HotkeyFieldClick([part] { part->click(); }, part);
    click->setGeometry(part->rect());
    // No layout manages the catcher, and a child does not grow with its parent by itself. At this
    // point the part has not been laid out, so the rectangle set above is only provisional, and
    // this filter corrects it at each resize.
    struct Follow final : QObject {
        HotkeyFieldClick* click;
        explicit Follow(HotkeyFieldClick* c, QObject* parent)
            : QObject(parent)
            , click(c)
        {
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Resize) click->setGeometry(static_cast<QWidget*>(watched)->rect());
            // Returning false lets the part handle the resize as usual.
            return false;
        }
    };
    part->installEventFilter(new Follow(click, part));
}

} // namespace

HotkeyField::HotkeyField(HotkeyAction action, const std::shared_ptr<TimerModel>& model, HotkeyController& hotkeys,
    HotkeyRecorder& recorder, QWidget* parent)
    : QWidget(parent)
    , action_(action)
    , model_(model)
    , hotkeys_(hotkeys)
    , recorder_(recorder)
{
    setObjectName(q("shortcutField." + std::to_string(HotkeyActions::rawValue(action))));
    setMinimumHeight(32);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(4);
    // The label is worked out afresh at every paint from the recorder and the controller, so
    // nothing is cached and an update() is enough to show a change.
    record_ = new FieldPart(
        [this](QPainter& p, const QRect& r, const QWidget* w) {
            const bool recording = recorder_.recording() == action_;
            const auto combo = hotkeys_.combo(action_);
            const QFont font = Typefaces::font(kFieldFont);
            p.setFont(font);
            // Full ink marks a real combination or a recording under way; the idle prompt of an
            // empty field is drawn softer.
            p.setPen(ThemeColors::color(recording || combo ? C::ink : C::inkSoft, w));
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QFontMetricsF(font).elidedText(label(), Qt::ElideRight, r.width()));
        },
        this);
    record_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(record_, &QAbstractButton::clicked, this, [this] { recorder_.beginRecording(action_); });
    catchFirstClick(record_);
    row->addWidget(record_, 1);
    clear_ = new FieldPart(
        [](QPainter& p, const QRect& r, const QWidget* w) {
            Icons::draw(p, QRectF(r), "xmark", 10, DesignTokens::Weight::bold, ThemeColors::color(C::inkSoft, w));
        },
        this);
    clear_->setFixedSize(16, 16);
    connect(clear_, &QAbstractButton::clicked, this, [this] { recorder_.clear(action_); });
    catchFirstClick(clear_);
    row->addWidget(clear_, 0, Qt::AlignVCenter);
    capture_ = new HotkeyCaptureView(this);
    // Takes no room and is not in the layout; it is there for its key events, and refresh()
    // switches it on and off.
    capture_->setFixedSize(0, 0);
    capture_->onEvent = [this](std::uint32_t keyCode, std::uint32_t modifiers) {
        recorder_.handleRecorded(action_, keyCode, modifiers);
    };
    // Comes last because it uses record_, clear_ and capture_, which have no value before the
    // lines above.
    refresh();
}

QString HotkeyField::label() const
{
    return q(HotkeyRecorder::fieldLabel(hotkeys_.combo(action_), recorder_.recording() == action_));
}

QSize HotkeyField::sizeHint() const
{
    const QFontMetricsF metrics(Typefaces::font(kFieldFont));
    // Measures the label for no combination and no recording, not the current one, so the field
    // keeps its width whatever keys are set.
    const int text = int(std::ceil(metrics.horizontalAdvance(q(HotkeyRecorder::fieldLabel(std::nullopt, false)))));
    // Margin, text, spacing, clear button and margin, but at least 132. A text of 80 gives 120, so
    // 132 wins; a text of 110 gives 150.
    return { std::max(132, 10 + text + 4 + 16 + 10), 32 };
}

QSize HotkeyField::minimumSizeHint() const
{
    return { 132, 32 };
}

void HotkeyField::refresh()
{
    const bool recording = recorder_.recording() == action_;
    const auto combo = hotkeys_.combo(action_);
    const std::string title = HotkeyRows::title(action_, *model_);
    // Clearing is offered only when there is a combination and it is not being replaced. While the
    // button is hidden the layout gives its room to the label.
    clear_->setVisible(combo && !recording);
    record_->setAccessibleName(q(HotkeyRows::fieldSpokenLabel(title)));
    KitAccessibility::setValue(record_, q(HotkeyRecorder::spokenValue(combo)));
    clear_->setAccessibleName(q(HotkeyRows::clearSpokenLabel(title)));
    // Follows the recorder both ways, so a recording that ends or passes to another action also
    // switches the capture off here.
    capture_->setActive(recording);
    record_->update();
    update();
}

void HotkeyField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    p.fillPath(Shapes::roundedRect(bounds, 10), ThemeColors::color(C::paper, this));
    const bool recording = recorder_.recording() == action_;
    // The recorder is shared, so its invalid state counts here only while this very field is
    // recording.
    const bool invalid = recording && recorder_.invalid();
    const bool contrast = DrawPreferences::increasedContrast(this);
    const HotkeyRecorder::Stroke stroke
        = HotkeyRecorder::fieldStroke(recording, invalid, DrawPreferences::reduceMotion(this), contrast);
    // 1.5 while recording, whether or not the key was refused; idle, 1 with increased contrast and
    // otherwise 0, which means no outline.
    const qreal width = recording || invalid ? 1.5 : contrast ? 1 : 0;
    if (width <= 0 || stroke == HotkeyRecorder::Stroke::none) return;
    QColor colour;
    switch (stroke) {
    case HotkeyRecorder::Stroke::red:
        colour = systemRed(this);
        break;
    case HotkeyRecorder::Stroke::accent:
        colour = ThemeColors::accent(model_->settings().accent.get());
        break;
    case HotkeyRecorder::Stroke::ink:
        colour = ThemeColors::color(C::ink, this);
        break;
    // Already returned above; listed so that the switch covers each stroke.
    case HotkeyRecorder::Stroke::none:
        return;
    }
    // A pen is centred on its path, so the path is drawn in by half the width: 0.75 for a stroke
    // of 1.5. The outer edge then meets the widget's edge instead of being cut off there.
    p.strokePath(Shapes::roundedRect(bounds.adjusted(width / 2, width / 2, -width / 2, -width / 2), 10),
        QPen(colour, width));
}

HotkeyRowView::HotkeyRowView(HotkeyAction action, std::shared_ptr<TimerModel> model, HotkeyController& hotkeys,
    HotkeyRecorder& recorder, QWidget* parent)
    : QWidget(parent)
    , action_(action)
    , model_(std::move(model))
    , hotkeys_(hotkeys)
    , recorder_(recorder)
{
    setObjectName(q("shortcutRow." + std::to_string(HotkeyActions::rawValue(action))));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    title_ = new KitLabel(q(HotkeyRows::title(action_, *model_)),
        { DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), C::ink, 2 }, line);
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(title_, 1, Qt::AlignVCenter);
    // The field sits in a slot of its own size so the shake can move it.
    fieldSlot_ = new QWidget(line);
    field_ = new HotkeyField(action_, model_, hotkeys_, recorder_, fieldSlot_);
    // The slot, not the field, takes part in the row's layout. The field has no layout of its own
    // to place it, so placeField() must set its geometry.
    fieldSlot_->setFixedSize(field_->sizeHint());
    row->addWidget(fieldSlot_, 0, Qt::AlignVCenter);
    column->addWidget(line);
    // With marks that do not rely on colour, a refused key also says so.
    cantUse_ = new QWidget(this);
    auto* warning = new QHBoxLayout(cantUse_);
    warning->setContentsMargins(0, 0, 0, 0);
    warning->setSpacing(6);
    auto* mark = new QWidget(cantUse_);
    mark->setFixedSize(int(Icons::side(12)), int(Icons::side(12)));
    // The mark is a bare widget whose whole drawing comes from this filter, which it also owns.
    mark->installEventFilter(new WarningMark(mark));
    warning->addWidget(mark, 0, Qt::AlignVCenter);
    warning->addWidget(new KitLabel(q(settingsRowText("That shortcut can't be used.")),
                           { DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body),
                               systemRed(this), 1 },
                           cantUse_),
        1);
    cantUse_->setAccessibleName(q(settingsRowText("That shortcut can't be used.")));
    column->addWidget(cantUse_);
    taken_ = new KitLabel(q(settingsRowText("That shortcut is taken")),
        { DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), systemRed(this), 1 },
        this);
    column->addWidget(taken_);
    // Needs all the children above, since it touches both warnings, the title and the field.
    refresh();
}

bool HotkeyRowView::showsTaken() const
{
    // Asks the controller directly, so this can be ahead of the label on screen until the next
    // refresh().
    return hotkeys_.taken().contains(action_);
}

bool HotkeyRowView::showsCantUse() const
{
    // Tells what the last refresh() decided. isHidden() looks at this widget's own flag, so the
    // answer also holds while the window is not on screen, where isVisible() would be false.
    return !cantUse_->isHidden();
}

void HotkeyRowView::refresh()
{
    title_->setText(q(HotkeyRows::title(action_, *model_)));
    const bool recording = recorder_.recording() == action_;
    // Needs three things at once: this row is recording, the last key was refused, and marks
    // beyond colour are wanted. Otherwise the red outline of the field has to say it.
    cantUse_->setVisible(recording && recorder_.invalid() && DrawPreferences::differentiateWithoutColor(this));
    taken_->setVisible(showsTaken());
    field_->refresh();
    placeField();
}

void HotkeyRowView::placeField()
{
    const bool recording = recorder_.recording() == action_;
    // Rows that are not recording stay at 0, as does every row under reduced motion. Rounding to
    // the nearest pixel treats both directions alike: 5.6 gives 6 and -5.6 gives -6.
    const double shake = recording && !DrawPreferences::reduceMotion(this) ? recorder_.shake() : 0;
    // The slot keeps room for the shake either side.
    field_->setGeometry(int(std::lround(shake)), 0, fieldSlot_->width(), fieldSlot_->height());
}

void HotkeyRowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeField();
}

} // namespace bexo
