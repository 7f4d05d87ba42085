/*
 * Shows a reminder's card and rebuilds its contents from the model whenever something it depends
 * on changes. Clicks do not alter the card directly: they write to the model, whose signals lead
 * to scheduleRefresh(), which gathers them into one later build(). That pass discards the old
 * widgets and creates new ones from the current values, so the header and chips hold only the
 * state they were constructed with. The water card has extra parts, a note and a style choice,
 * while the interval chips appear on either card only when its reminder is on.
 */
#include "ui/settings/ReminderRows.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/settings/StoredSettings.h"
#include "app/settings/ReminderSettings.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/TileSwitch.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// Shared by painting and sizeHint(), so a chip is measured in the font it is drawn with.
const DesignTokens::FontRole kChipFont = DesignTokens::Fonts::text(12, W::semibold, T::body);

// The header: the title and the tile switch; a click flips the reminder.
class ReminderHeader final : public QAbstractButton {
public:
    ReminderHeader(const QString& title, bool on, Tint accent, QWidget* parent)
        : QAbstractButton(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* label = new KitLabel(title, { DesignTokens::Fonts::text(13, W::semibold, T::body), C::ink, 2 }, this);
        // Clicks on the label and on the switch below pass through to the header, which is the one
        // button that flips the reminder.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label, 1, Qt::AlignVCenter);
        auto* tile = new TileSwitch(on, accent, this);
        tile->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(tile, 0, Qt::AlignVCenter);
        setAccessibleName(title);
        KitAccessibility::setToggle(this, on);
        KitAccessibility::setValue(this, t(on ? "On" : "Off"));
        setCheckable(true);
        // Must follow setCheckable(true), since Qt ignores setChecked() on a button that is not
        // checkable.
        setChecked(on);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override { }
    // The flag changes through the binding, not by checking the button.
    void nextCheckState() override { }
};

// "Remind me every" or "Show as" over its chips.
QWidget* reminderChoice(const QString& title, QWidget* control)
{
    // Created without a parent; the card's column adopts it in build(). The title and the control
    // become its children, so deleting the block also deletes the chips.
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new KitLabel(title, { DesignTokens::Fonts::text(12, W::semibold, T::body), C::ink, 2 }, block));
    column->addWidget(control);
    return block;
}

} // namespace

ReminderChip::ReminderChip(
    const QString& title, const QString& spoken, bool selected, int minimumWidth, int padding, QWidget* parent)
    : QAbstractButton(parent)
    , minimumWidth_(minimumWidth)
    , padding_(padding)
{
    setText(title);
    setAccessibleName(spoken);
    // The selected trait: a checked button.
    setCheckable(true);
    setChecked(selected);
    KitAccessibility::setSelected(this, selected);
    setFixedHeight(28);
    setCursor(Qt::PointingHandCursor);
}

void ReminderChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    if (selected) p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(C::ink, this));
    TextDrawing::drawLine(p, QRectF(rect()).adjusted(padding_, 0, -padding_, 0), text(), Typefaces::font(kChipFont),
        ThemeColors::color(selected ? C::paper : C::ink, this), Qt::AlignCenter, 0.8);
}

QSize ReminderChip::sizeHint() const
{
    const qreal width = TextDrawing::idealWidth(text(), Typefaces::font(kChipFont)) + 2 * padding_;
    return { std::max(minimumWidth_, int(std::ceil(width)) + 2), 28 };
}

ReminderRowCard::ReminderRowCard(
    std::shared_ptr<TimerModel> model, Kind kind, SettingsHaptics* haptics, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , kind_(kind)
    , haptics_(haptics)
    , column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(12, 10, 12, 10);
    column_->setSpacing(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    build();
    // The signals only schedule a rebuild. The accent is among them because the header's switch
    // receives its tint at construction and would keep the old colour.
    const auto later = [this] { scheduleRefresh(); };
    subscriptions_.push_back(model_->reminders().objectWillChange.connect(later));
    subscriptions_.push_back(model_->notifications().objectWillChange.connect(later));
    subscriptions_.push_back(
        model_->settings().notificationsEnabled.changed().connect([later](const bool&) { later(); }));
    subscriptions_.push_back(model_->settings().accent.changed().connect([later](const Accent&) { later(); }));
}

void ReminderRowCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
    p.fillPath(Shapes::roundedRect(QRectF(rect()), 14), ThemeColors::tileSoft(C::paperCard, dark));
}

// Safe to call repeatedly: it first drops what the previous pass made, then fills parts_ in
// display order and adds the parts to the column at the end.
void ReminderRowCard::build()
{
    for (QWidget* part : parts_) {
        column_->removeWidget(part);
        // Deletion waits for the event loop, so the old parts are hidden now to keep them from
        // showing along with the new ones.
        part->hide();
        part->deleteLater();
    }
    parts_.clear();
    // These lists point at chips inside the parts just dropped, so they have to be emptied before
    // new chips are added.
    intervals_.clear();
    styles_.clear();
    // Cleared because the code below sets it only when the water reminder is on and there is a
    // warning to show.
    warning_.reset();

    const bool water = kind_ == Kind::water;
    ReminderScheduler& reminders = model_->reminders();
    const bool on = water ? reminders.waterOn() : reminders.eyesOn();
    const Binding<bool> binding
        = water ? ReminderSettings::waterOnBinding(*model_) : ReminderSettings::eyesOnBinding(*model_);

    auto* header = new ReminderHeader((water ? t("Water reminder") : t("Rest your eyes")), on,
        ThemeColors::accent(model_->settings().accent.get()), this);
    // The binding is read at the moment of the click, so the stored value is negated and not the
    // one seen when the header was built. Without haptics the value is written directly.
    connect(header, &QAbstractButton::clicked, this, [this, binding] {
        if (haptics_)
            haptics_->commitToggle(binding, !binding());
        else
            binding.set(!binding());
    });
    header_ = header;
    parts_.push_back(header);
    if (water)
        parts_.push_back(
            new KitLabel(t("A gentle nudge, not a daily goal. If you have fluid limits, follow your doctor’s advice."),
                { DesignTokens::Fonts::text(12, W::medium, T::body), C::inkSoft }, this));
    if (on) {
        const int selected = water ? reminders.waterMinutes() : reminders.eyesMinutes();
        // The choices are copied into vectors so that both branches have one type, whatever the
        // sizes of the two lists.
        const std::vector<int> choices = water
            ? std::vector<int>(StoredSettings::waterMinuteChoices.begin(), StoredSettings::waterMinuteChoices.end())
            : std::vector<int>(StoredSettings::eyesMinuteChoices.begin(), StoredSettings::eyesMinuteChoices.end());
        // The chip handlers hold the model weakly, so they do not prolong its life; a click after
        // it is gone does nothing.
        std::weak_ptr<TimerModel> weak = model_;
        QWidget* chips = minuteChoices(choices, selected, [weak, water](int minutes) {
            const auto m = weak.lock();
            if (!m) return;
            if (water)
                m->reminders().setWaterMinutes(minutes);
            else
                m->reminders().setEyesMinutes(minutes);
        });
        parts_.push_back(reminderChoice(t("Remind me every"), chips));
    }
    if (water && on) {
        auto* chips = new QWidget;
        auto* row = new QHBoxLayout(chips);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        std::weak_ptr<TimerModel> weak = model_;
        for (const WaterReminderStyle style : { WaterReminderStyle::nudge, WaterReminderStyle::screen }) {
            // Style chips are as wide as their text, with no minimum and 10 points on each side;
            // the minute chips use a minimum of 36 and no padding.
            auto* chip = new ReminderChip(q(title(style)), q(ReminderSettings::styleSpoken(style)),
                style == reminders.waterStyle(), 0, 10, chips);
            connect(chip, &QAbstractButton::clicked, this, [weak, style] {
                if (const auto m = weak.lock()) m->reminders().setWaterStyle(style);
            });
            row->addWidget(chip);
            styles_.push_back(chip);
        }
        row->addStretch(1);
        parts_.push_back(reminderChoice(t("Show as"), chips));
        if (const auto warning = ReminderSettings::waterNudgeWarning(*model_)) {
            warning_ = q(*warning);
            parts_.push_back(
                new KitLabel(*warning_, { DesignTokens::Fonts::text(12, W::medium, T::body), C::inkSoft }, this));
        }
    }
    // parts_ is both the top-to-bottom order and the list for the next clean-up. A new top-level
    // widget has to be pushed there, or it would be neither laid out here nor removed by the next
    // pass.
    for (QWidget* part : parts_) column_->addWidget(part);
}

// Adds its chips to intervals_ as well as to the returned row, so build() must empty that list
// first. With choices 30 and 60 and 60 selected, the second chip is checked; a value outside the
// choices leaves them all unchecked.
QWidget* ReminderRowCard::minuteChoices(const std::vector<int>& choices, int selected, std::function<void(int)> set)
{
    auto* chips = new QWidget;
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (const int minutes : choices) {
        auto* chip = new ReminderChip(q(ReminderSettings::chipTitle(minutes)), q(ReminderSettings::chipSpoken(minutes)),
            minutes == selected, 36, 0, chips);
        // set is copied into the handler because the click comes long after this call has
        // returned.
        connect(chip, &QAbstractButton::clicked, this, [set, minutes] {
            if (set) set(minutes);
        });
        row->addWidget(chip);
        intervals_.push_back(chip);
    }
    row->addStretch(1);
    return chips;
}

// Merges bursts: three signals before the event loop runs again cause one rebuild. The delay also
// lets the click handler that caused the change return before its button is replaced, and lets a
// value be stored if its signal fired first.
void ReminderRowCard::scheduleRefresh()
{
    if (queued_) return;
    queued_ = true;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        // Checked before the card's members are touched; an expired token means the card is gone.
        if (alive.expired()) return;
        // Cleared before refresh(), so a change signalled during the rebuild can queue another
        // pass and is not lost.
        queued_ = false;
        refresh();
    });
}

void ReminderRowCard::refresh()
{
    build();
}

} // namespace bexo
