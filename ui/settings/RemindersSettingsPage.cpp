/*
 * Builds the reminder controls from two snapshots of the scheduler, one for water and one for
 * eyes, and rebuilds a section when a fresh snapshot differs from the one last shown. The controls
 * write to the model, and the change notices that follow come back through scheduleRefresh, which
 * folds a burst of them into one refresh on the next event loop turn. refresh compares, rebuilds
 * and hands the old and the new section to replace, which swaps them in the column. The water
 * settings view between the two sections is created once and stays.
 */
#include "ui/settings/RemindersSettingsPage.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/model/TimerModel.h"
#include "app/settings/StoredSettings.h"
#include "app/settings/ReminderSettings.h"
#include "app/settings/SettingsTexts.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/controls/ToggleRow.h"
#include "ui/design/DrawPreferences.h"
#include "ui/water/WaterSettingsView.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// Turns a list of minutes into a segmented control. If `selected` matches none of the choices, the
// control gets an empty index instead of a wrong one.
template <std::size_t N>
SegmentedControl* intervalChoice(const std::array<int, N>& choices, int selected, std::function<void(int)> assign)
{
    std::vector<QString> titles;
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < N; ++i) {
        titles.push_back(QString::fromStdString(ReminderSettings::intervalTitle(choices[i])));
        if (choices[i] == selected) index = i;
    }
    // The callback keeps its own copy of the array, because it runs long after this call has
    // returned. The bounds check drops an index outside the list.
    return new SegmentedControl(std::move(titles), index, [choices, assign = std::move(assign)](std::size_t i) {
        if (i < N) assign(choices[i]);
    });
}

// In seconds; replace multiplies it by 1000, so the motion lasts 180 ms.
constexpr double kSectionMotion = 0.18;

} // namespace

RemindersSettingsPage::RemindersSettingsPage(std::shared_ptr<TimerModel> model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , column_(new QVBoxLayout(this))
{
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
    // The snapshots are stored before the sections are built from them, so the first refresh
    // compares with what is really on screen.
    waterShown_ = waterLook();
    eyesShown_ = eyesLook();
    water_ = buildWater(waterShown_);
    column_->addWidget(water_);
    waterSettings_ = new WaterSettingsView(model_, this);
    column_->addWidget(waterSettings_);
    eyes_ = buildEyes(eyesShown_);
    column_->addWidget(eyes_);

    const auto later = [this] { scheduleRefresh(); };
    subscriptions_.push_back(model_->reminders().objectWillChange.connect(later));
    subscriptions_.push_back(model_->notifications().objectWillChange.connect(later));
    subscriptions_.push_back(
        model_->settings().notificationsEnabled.changed().connect([later](const bool&) { later(); }));
}

// The warning belongs to the snapshot. A change of the notification status that alters only the
// caution therefore still makes the snapshots differ and rebuilds the section.
RemindersSettingsPage::WaterLook RemindersSettingsPage::waterLook() const
{
    const ReminderScheduler& r = model_->reminders();
    return { r.waterOn(), r.waterMinutes(), r.waterStyle(), ReminderSettings::waterNudgeWarning(*model_) };
}

RemindersSettingsPage::EyesLook RemindersSettingsPage::eyesLook() const
{
    const ReminderScheduler& r = model_->reminders();
    return { r.eyesOn(), r.eyesMinutes() };
}

SectionBox* RemindersSettingsPage::buildWater(const WaterLook& look)
{
    auto* section = new SectionBox(t("Water"), std::nullopt, this);
    waterToggle_ = new ToggleRow("drop", C::mint, t("Water reminder"),
        t("A gentle nudge, not a daily goal. If you have fluid limits, follow your doctor’s advice."),
        ReminderSettings::waterOnBinding(*model_), false);
    section->addRow(waterToggle_);
    // Cleared on each build: the former controls go away with the section they sit in, and while
    // the reminder is off the accessors must return null instead of pointing to them.
    waterInterval_ = nullptr;
    waterStyle_ = nullptr;
    warningShown_.reset();
    if (look.on) {
        section->addRow(new RowDivider(36));
        // The callbacks hold the model weakly, so a control does not keep it alive. Once the model
        // is gone, a choice does nothing.
        std::weak_ptr<TimerModel> weak = model_;
        waterInterval_ = intervalChoice(StoredSettings::waterMinuteChoices, look.minutes, [weak](int minutes) {
            if (const auto m = weak.lock()) m->reminders().setWaterMinutes(minutes);
        });
        section->addRow(new ControlRow("clock", C::paperCard, t("Remind me every"), std::nullopt, waterInterval_));
        section->addRow(new RowDivider(36));
        const WaterReminderStyle styles[] = { WaterReminderStyle::nudge, WaterReminderStyle::screen };
        std::vector<QString> titles;
        for (const WaterReminderStyle s : styles) titles.push_back(QString::fromStdString(title(s)));
        // Segment 0 is the nudge and segment 1 the screen, in the order of `styles`. The array and
        // this test must change together, or the control would show one style and set the other.
        waterStyle_ = new SegmentedControl(
            std::move(titles), look.style == WaterReminderStyle::nudge ? 0 : 1, [weak, styles](std::size_t i) {
                if (const auto m = weak.lock(); m && i < std::size(styles)) m->reminders().setWaterStyle(styles[i]);
            });
        if (look.warning) warningShown_ = QString::fromStdString(*look.warning);
        section->addRow(new ControlRow("bell.badge", C::paperCard, t("Show as"), warningShown_, waterStyle_));
    }
    return section;
}

// Follows buildWater without the style row and the caution. While the reminder is off the section
// holds only its toggle.
SectionBox* RemindersSettingsPage::buildEyes(const EyesLook& look)
{
    auto* section = new SectionBox(t("Eyes"), std::nullopt, this);
    eyesToggle_ = new ToggleRow("eye", C::dusk, t("Rest your eyes"),
        t("A reminder to look away from the screen for a moment."), ReminderSettings::eyesOnBinding(*model_), false);
    section->addRow(eyesToggle_);
    eyesInterval_ = nullptr;
    if (look.on) {
        section->addRow(new RowDivider(36));
        std::weak_ptr<TimerModel> weak = model_;
        eyesInterval_ = intervalChoice(StoredSettings::eyesMinuteChoices, look.minutes, [weak](int minutes) {
            if (const auto m = weak.lock()) m->reminders().setEyesMinutes(minutes);
        });
        section->addRow(new ControlRow("clock", C::paperCard, t("Remind me every"), std::nullopt, eyesInterval_));
    }
    return section;
}

// The flag stays set until the queued call runs: of three notices in one turn, the first queues a
// refresh and the other two return here.
void RemindersSettingsPage::scheduleRefresh()
{
    if (refreshQueued_) return;
    refreshQueued_ = true;
    std::weak_ptr<int> alive = alive_;
    // The owners announce a change before they make it: read after.
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        // Cleared before the refresh, so that a notice raised while refreshing queues another
        // pass.
        refreshQueued_ = false;
        refresh();
    });
}

void RemindersSettingsPage::refresh()
{
    const WaterLook water = waterLook();
    if (water != waterShown_) {
        // Only a flip of the on state animates. Going from one interval to another rebuilds the
        // section too, but swaps it without motion.
        const bool switched = water.on != waterShown_.on;
        waterShown_ = water;
        SectionBox* old = water_;
        water_ = buildWater(water);
        replace(old, water_, switched);
    }
    const EyesLook eyes = eyesLook();
    if (eyes != eyesShown_) {
        const bool switched = eyes.on != eyesShown_.on;
        eyesShown_ = eyes;
        SectionBox* old = eyes_;
        eyes_ = buildEyes(eyes);
        replace(old, eyes_, switched);
    }
}

void RemindersSettingsPage::replace(SectionBox* old, SectionBox* fresh, bool animate)
{
    // Read before the swap, while the old section still has its laid-out height.
    const int from = old->height();
    const int index = column_->indexOf(old);
    // The new section goes in at the old one's index and pushes it down by one, so removing the
    // old one leaves the column in its former order.
    column_->insertWidget(index, fresh);
    column_->removeWidget(old);
    old->hide();
    // The old section lives until control returns to the event loop, so a handler of one of its
    // controls that is still running keeps its object. Hiding it takes it off the screen
    // meanwhile.
    old->deleteLater();
    if (!animate || !isVisible() || DrawPreferences::reduceMotion(this)) return;
    // Ease out from the old height to the new one, then let the layout rule.
    const int to = fresh->heightForWidth(width()) > 0 ? fresh->heightForWidth(width()) : fresh->sizeHint().height();
    // The motion is a child of the new section, so a rebuild in the middle of it takes the motion
    // away together with the section.
    auto* motion = new QVariantAnimation(fresh);
    motion->setStartValue(from);
    motion->setEndValue(to);
    motion->setDuration(int(kSectionMotion * 1000));
    motion->setEasingCurve(QEasingCurve::OutCubic);
    // The limit is set before the start; otherwise the section could appear at its full height for
    // a moment and then jump back.
    fresh->setMaximumHeight(from);
    connect(motion, &QVariantAnimation::valueChanged, fresh,
        [fresh](const QVariant& value) { fresh->setMaximumHeight(value.toInt()); });
    // Lifts the limit. If it stayed at `to`, the section would be clipped as soon as its content
    // needed more height.
    connect(motion, &QVariantAnimation::finished, fresh, [fresh] { fresh->setMaximumHeight(QWIDGETSIZE_MAX); });
    motion->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace bexo
