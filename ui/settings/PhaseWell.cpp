/*
 * Draws and drives the wells that step or type a number, and a switch row that two ready-made rows
 * build on. The values stay in their bindings: a change goes through the binding, and refresh()
 * then copies the result back into the widgets. Whether a well is typing is kept outside it, as
 * its title in the optional behind hooks_.editingPhase. Starting or ending typing changes that
 * title and calls hooks_.rebuild, and a view's constructor then chooses between the typing field
 * and the clickable number.
 */
#include "ui/settings/PhaseWell.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsRowContent.h"
#include "app/settings/SettingsRowTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/field/DurationEditor.h"
#include "ui/field/DurationTextField.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/SettingsCard.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

DesignTokens::FontRole textRole(qreal size, DesignTokens::Weight weight = DesignTokens::Weight::semibold)
{
    return DesignTokens::Fonts::text(size, weight, DesignTokens::TextStyle::body);
}

// A round step of a well: the sign on a 24-point paper circle.
class WellStep final : public PressScaleButton {
public:
    WellStep(const QString& symbol, QWidget* parent)
        : PressScaleButton(ButtonLabel::textOnly(symbol, textRole(11)), parent)
    {
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The same circle that paintContent fills, so the corners of the square are not part of the
    // button.
    QPainterPath hitShape() const override { return Shapes::circle(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Shapes::circle(bounds), ThemeColors::color(C::paper, this));
        label().draw(painter, bounds, ThemeColors::color(C::ink, this));
    }
};

// A clear button over the number: a click starts typing.
class ClearButton final : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // QAbstractButton leaves paintEvent pure, so an override is required; an empty one keeps the
    // number beneath visible.
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

// The number (hidden while typing) over its unit.
class WellNumber final : public QWidget {
public:
    WellNumber(QString unit, QWidget* parent)
        : QWidget(parent)
        , unit_(std::move(unit))
    {
        setMinimumHeight(kNumberHeight + kUnitHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    static constexpr int kNumberHeight = 24;
    static constexpr int kUnitHeight = 13;
    void setValue(int value)
    {
        value_ = value;
        update();
    }
    // Only the digits go: the unit stays and the typing field keeps showing.
    void setNumberHidden(bool hidden)
    {
        hidden_ = hidden;
        update();
    }
    // Centres number and unit as one block of 24 + 13 = 37. At a height of 45 the number starts at
    // 4 and ends where the unit begins, at 28.
    QRect numberRect() const { return { 0, (height() - kNumberHeight - kUnitHeight) / 2, width(), kNumberHeight }; }

protected:
    // The clear button and the typing field cover the number.
    void resizeEvent(QResizeEvent*) override
    {
        // No layout places these children; each resize puts them over the number with 4 more above
        // and below, 32 high in all.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setGeometry(numberRect().adjusted(0, -4, 0, 4));
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect number = numberRect();
        if (!hidden_) {
            QFont font = Typefaces::font(textRole(18));
            const QString digits = QString::number(value_);
            // One line, shrinking to 70 % before it is cut.
            const qreal natural = MonoDigits::width(digits, font);
            // Digits 40 wide in a space of 30 shrink to 0.75 of their size; in a space of 20 they
            // would need 0.5 but stop at 0.7.
            if (natural > width() && natural > 0)
                font.setPointSizeF(font.pointSizeF() * std::max(0.7, width() / natural));
            p.setPen(ThemeColors::color(C::ink, this));
            MonoDigits::drawCentered(p, QRectF(number), digits, font);
        }
        QFont unitFont = Typefaces::font(textRole(10));
        const qreal unitWidth = QFontMetricsF(unitFont).horizontalAdvance(unit_);
        // The unit shrinks no further than 0.8 and is then cut with an ellipsis, measured in the
        // font already shrunk.
        if (unitWidth > width() && unitWidth > 0)
            unitFont.setPointSizeF(unitFont.pointSizeF() * std::max(0.8, width() / unitWidth));
        p.setFont(unitFont);
        p.setPen(ThemeColors::color(C::inkSoft, this));
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to start right below
        // the number.
        p.drawText(QRectF(0, number.bottom() + 1, width(), kUnitHeight), Qt::AlignCenter | Qt::TextSingleLine,
            QFontMetricsF(unitFont).elidedText(unit_, Qt::ElideRight, width()));
    }

private:
    QString unit_;
    int value_ = 0;
    bool hidden_ = false;
};

PhaseWellView::PhaseWellView(std::string title, Binding<int> value, WellRange range, std::string unit, bool count,
    Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , title_(std::move(title))
    , value_(std::move(value))
    , range_(range)
    , count_(count)
    , hooks_(std::move(hooks))
{
    // The untranslated title is also the well's identity: it names the widget and is what typing()
    // compares. Wells that share one editingPhase therefore need different titles.
    setObjectName(q("well." + title_));
    setFixedWidth(kWidth);
    setMinimumHeight(kMinimumHeight);
    if (count_) setToolTip(q(PhaseWells::spokenHint(true)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 6, 4, 6);
    column->setSpacing(2);
    column->addWidget(new KitLabel(q(settingsRowText(title_)), { textRole(11), C::inkSoft, 2, false, 0.8, Qt::AlignHCenter },
        this));
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* minus = new WellStep(QStringLiteral("\u2212"), line);
    auto* plus = new WellStep(QStringLiteral("+"), line);
    minus_ = minus;
    plus_ = plus;
    figure_ = new WellNumber(q(unit), line);
    connect(minus, &QAbstractButton::clicked, this, [this] {
        PhaseWells::step(value_, range_, -1, hooks_.haptics);
        refresh();
    });
    connect(plus, &QAbstractButton::clicked, this, [this] {
        PhaseWells::step(value_, range_, +1, hooks_.haptics);
        refresh();
    });
    row->addWidget(minus, 0, Qt::AlignVCenter);
    row->addWidget(figure_, 1);
    row->addWidget(plus, 0, Qt::AlignVCenter);
    column->addWidget(line);

    // The form is chosen once, here. Switching between typing and showing takes a new view, which
    // is why setTyping asks for a rebuild.
    if (typing()) {
        DurationEditorSettings settings;
        settings.initial = std::to_string(value_());
        settings.size = 18;
        settings.weight = DesignTokens::Weight::black;
        settings.color = ThemeColors::color(C::ink, this);
        settings.kern = 0;
        settings.accessibilityLabel = q(PhaseWells::spokenLabel(title_, count_));
        // A copy, so that interpret works without reaching into the view.
        const WellRange limits = range_;
        settings.interpret = [limits](const std::string& typed) { return PhaseWells::minuteCount(typed, limits); };
        // The value is written before typing ends, because the rebuild in setTyping can replace
        // this view. The cast drops any fraction.
        settings.onCommit = [this](double number, bool) {
            write(int(number));
            setTyping(false);
        };
        // Cancelling only ends typing; the value is left as it was.
        settings.onCancel = [this] { setTyping(false); };
        editor_ = new DurationEditor(settings, figure_);
        figure_->setNumberHidden(true);
        // The field takes the keys as soon as it shows.
        QTimer::singleShot(0, editor_, [editor = editor_] {
            if (editor->field()) editor->field()->setFocus(Qt::OtherFocusReason);
        });
    } else {
        auto* number = new ClearButton(figure_);
        number->setCursor(Qt::IBeamCursor);
        number->setAccessibleName(q(PhaseWells::spokenLabel(title_, count_)));
        if (count_) number->setToolTip(q(PhaseWells::spokenHint(true)));
        connect(number, &QAbstractButton::clicked, this, [this] { setTyping(true); });
        // Set only in this branch; while typing there is no button, hence the null test in
        // refresh().
        number_ = number;
    }
    refresh();
}

// Without an editingPhase to look at, a well never types and keeps its steps and number.
bool PhaseWellView::typing() const
{
    return hooks_.editingPhase && *hooks_.editingPhase == title_;
}

void PhaseWellView::refresh()
{
    const int value = value_();
    figure_->setValue(value);
    if (number_) KitAccessibility::setValue(number_, q(PhaseWells::spokenValue(value, count_)));
}

// A typed number goes through the range again here, together with the haptics, before the widgets
// are refreshed.
void PhaseWellView::write(int minutes)
{
    PhaseWells::changeSettingsPhase(value_, range_, minutes, hooks_.haptics);
    refresh();
}

// Without a shared editingPhase this does nothing, so a click on the number has no effect. Ending
// clears the title only if it is still this well's: when the field of one well closes after
// another well has started typing, the other's title must stay.
void PhaseWellView::setTyping(bool typing)
{
    if (!hooks_.editingPhase) return;
    if (typing)
        *hooks_.editingPhase = title_;
    else if (this->typing())
        hooks_.editingPhase->reset();
    if (hooks_.rebuild) hooks_.rebuild();
}

void PhaseWellView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(Shapes::roundedRect(QRectF(rect()), 12), ThemeColors::color(C::paper, this));
}

// The whole row is one button. The haptics pointer is kept by the click handler without ownership,
// so it must outlive the row or be null.
TileSwitchRow::TileSwitchRow(const QString& title, const QString& detail, Binding<bool> isOn,
    SettingsHaptics* haptics, const QColor& accent, QWidget* parent)
    : QAbstractButton(parent)
    , isOn_(std::move(isOn))
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* line = new QWidget(this);
    // Lets clicks on the labels and the switch fall through to the row, which does the toggling;
    // the attribute covers the line's children too.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    labels_.push_back(new KitLabel(title, { textRole(13), C::ink, 1, true, 0.8 }, line));
    row->addWidget(labels_.back(), 1, Qt::AlignVCenter);
    row->addSpacing(8);
    switch_ = new TileSwitch(isOn_(), accent, line);
    row->addWidget(switch_, 0, Qt::AlignVCenter);
    column->addWidget(line);
    if (!detail.isEmpty()) {
        auto* note = new KitLabel(detail, { textRole(11.5), C::inkSoft, 1, true }, this);
        labels_.push_back(note);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(note);
    }
    // With haptics, commitToggle is given the binding and the new value; without, the binding is
    // set directly. The refresh then reads the binding again, so a setter that refuses leaves the
    // switch where it was.
    connect(this, &QAbstractButton::clicked, this, [this, haptics] {
        if (haptics)
            haptics->commitToggle(isOn_, !isOn_());
        else
            isOn_.set(!isOn_());
        refresh();
    });
    refresh();
}

void TileSwitchRow::setDimmed(bool dimmed)
{
    setEnabled(!dimmed);
    const qreal opacity = dimmed ? 0.4 : 1;
    switch_->setDrawOpacity(opacity);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        QColor colour = ThemeColors::color(i == 0 ? C::ink : C::inkSoft, this);
        colour.setAlphaF(float(opacity));
        // The dimmed colour is fixed now, with its alpha of 0.4, while the normal state hands back
        // the swatch itself. Index 0 is the title and the detail, if there is one, follows.
        labels_[i]->setColor(dimmed ? Tint(colour) : Tint(i == 0 ? C::ink : C::inkSoft));
    }
}

void TileSwitchRow::refresh()
{
    switch_->setOn(isOn_());
    KitAccessibility::setToggle(this, isOn_());
    KitAccessibility::setValue(this, q(SettingsRowContent::toggleValue(isOn_())));
}

namespace {

// Installs the column on the owner, which must not have a layout yet, and returns it so the caller
// can add its row below the line.
QVBoxLayout* hairlineAbove(QWidget* owner)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(8);
    column->addWidget(SettingsHairline::white(0.05, owner));
    column->addSpacing(8);
    return column;
}

} // namespace

MascotTalksRow::MascotTalksRow(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("bexoTalksRow");
    QVBoxLayout* column = hairlineAbove(this);
    // Read once, for the dimming only; the guard below asks the model again at each click.
    const bool shows = model->settings().showBexo.get();
    std::weak_ptr<TimerModel> weak = model;
    // A click only counts while Bexo shows.
    Binding<bool> talks = fieldBinding(model, &AppSettings::bexoTalks);
    // Keeps the plain getter and wraps the setter, so the switch still shows the stored choice
    // while Bexo is hidden, but a write is dropped then or when the model is gone.
    Binding<bool> guarded { talks.get, [weak, set = talks.set](bool value) {
                               const auto m = weak.lock();
                               if (m && m->settings().showBexo.get()) set(value);
                           } };
    button_ = new TileSwitchRow(q(settingsRowText("Bexo talks")), {}, guarded, haptics,
        ThemeColors::accent(model->settings().accent.get()), this);
    button_->setDimmed(!shows);
    column->addWidget(button_);
}

PomodoroAutoStartRow::PomodoroAutoStartRow(std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("pomodoroAutoStartRow");
    QVBoxLayout* column = hairlineAbove(this);
    // Bound to the same setting as "Keep going on its own" on the main page, so a change in either
    // place is a change in both.
    button_ = new TileSwitchRow(q(settingsRowText("Start the next round on its own")),
        q(settingsRowText("When one round ends, the next one starts.")),
        fieldBinding(model, &AppSettings::pomodoroAutoStart), haptics,
        ThemeColors::accent(model->settings().accent.get()), this);
    column->addWidget(button_);
}

} // namespace bexo
