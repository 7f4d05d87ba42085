/*
 * Builds minute fields for the keep-awake times: a page with the two timed choices, and a single
 * row for a binding supplied by its caller. Edits travel from a field through its Binding into the
 * model, and changes in the model come back as minutesChanged() on the field. The page listens to
 * the changed signal of each setting. The single row hears only that some setting is about to
 * change, so it waits for the event loop before it has the field read.
 */
#include "ui/settings/KeepAwakeSettingsPage.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SettingsIcon.h"
#include "ui/controls/SectionBox.h"
#include "ui/field/SettingsMinuteFields.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

ModelField<int>& optionField(TimerModel& model, int option)
{
    // Any option other than 1 means the second. A reference is returned so that one function
    // serves both reading and writing.
    return option == 1 ? model.settings().keepAwakeOption1Minutes : model.settings().keepAwakeOption2Minutes;
}

} // namespace

Binding<int> KeepAwakeSettingsPage::optionBinding(std::shared_ptr<TimerModel> model, int option)
{
    // Held weakly so that a field does not keep the model alive. Once the model is gone, reading
    // gives 0 and writing does nothing.
    std::weak_ptr<TimerModel> weak = model;
    return { [weak, option] {
                const auto m = weak.lock();
                return m ? optionField(*m, option).get() : 0;
            },
        [weak, option](int minutes) {
            // The model keeps it within 5 to 720 and stores its key.
            if (const auto m = weak.lock()) optionField(*m, option) = minutes;
        } };
}

KeepAwakeSettingsPage::KeepAwakeSettingsPage(
    std::shared_ptr<TimerModel> model, SettingsFieldCommit* commit, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , commit_(commit)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section
        = new SectionBox(std::nullopt, t("The two timed choices in the keep-awake menu, in minutes."), this);
    section->addRow(softMinutesRow("moon.zzz", shownText("First timed choice"), 1, first_));
    section->addRow(new RowDivider(36));
    section->addRow(softMinutesRow("moon.zzz.fill", shownText("Second timed choice"), 2, second_));
    column->addWidget(section);
    // Connected only after both rows are made, because the handlers use first_ and second_, which
    // softMinutesRow() fills in. model_ is used since the parameter has been moved from.
    subscriptions_.push_back(
        model_->settings().keepAwakeOption1Minutes.changed().connect([this](const int&) { first_->minutesChanged(); }));
    subscriptions_.push_back(model_->settings().keepAwakeOption2Minutes.changed().connect(
        [this](const int&) { second_->minutesChanged(); }));
}

QWidget* KeepAwakeSettingsPage::softMinutesRow(
    const char* icon, const char* title, int option, KeepAwakeMinutesField*& field)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 8, 0, 8);
    line->setSpacing(10);
    line->addWidget(new SettingsIcon(icon, C::paperCard, row), 0, Qt::AlignVCenter);
    // The title is looked up here, so callers pass the English text, and the label and the field
    // get the same result.
    const QString shown = t(title);
    auto* name = new KitLabel(
        shown, { DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), C::ink, 2 });
    // The field carries the title for assistive technology.
    KitAccessibility::hide(name);
    line->addWidget(name, 1, Qt::AlignVCenter);
    // Hands the field back through the reference parameter, while the returned row is what goes
    // into the section.
    field = new KeepAwakeMinutesField(shown, optionBinding(model_, option), commit_, row);
    line->addWidget(field, 0, Qt::AlignVCenter);
    return row;
}

KeepAwakeMinutesRow::KeepAwakeMinutesRow(const QString& title, Binding<int> minutes, std::shared_ptr<TimerModel> model,
    SettingsFieldCommit* commit, QWidget* parent)
    : QWidget(parent)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const QString shown = QString::fromStdString(settingsText(title.toStdString()));
    auto* name = new KitLabel(shown,
        { DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), C::ink, 2, false, 0.85 });
    KitAccessibility::hide(name);
    line->addWidget(name, 1, Qt::AlignVCenter);
    field_ = new KeepAwakeMinutesField(shown, std::move(minutes), commit, this);
    line->addWidget(field_, 0, Qt::AlignVCenter);
    // Its minutes are a setting; the settings announce a change before they
    // make it: read after.
    subscription_ = model->settings().willChange.connect([this] {
        // Several announcements in one turn of the event loop lead to one update: three changes in
        // a row queue a single timer.
        if (queued_) return;
        queued_ = true;
        // Bound to this row, so the call is dropped if the row is destroyed first. The flag is
        // cleared before the field updates, so a change announced during the update can queue
        // another.
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            field_->minutesChanged();
        });
    });
}

} // namespace bexo
