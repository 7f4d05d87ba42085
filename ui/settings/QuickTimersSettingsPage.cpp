/*
 * Lays out the quick-timer fields and the reset button, and keeps them in step with the preset
 * list. Edits and resets go to the model's preset store, whose change signal comes back to two
 * handlers: the row makes new fields when the ids differ, and the page then hides or shows the
 * padding around them. The page's handler reads the row's fields, so it depends on the row having
 * handled the change first.
 */
#include "ui/settings/QuickTimersSettingsPage.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "core/presets/PresetStore.h"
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

// A plain button laid out as a settings row: icon, text, free room.
class ResetRow final : public QAbstractButton {
public:
    explicit ResetRow(QWidget* parent)
        : QAbstractButton(parent)
    {
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(0, 9, 0, 9);
        line->setSpacing(10);
        auto* icon = new SettingsIcon("arrow.counterclockwise", C::paperCard, this);
        // Lets clicks on the icon fall through to the button behind it; the label below does the
        // same.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(icon, 0, Qt::AlignVCenter);
        const QString text = t("Reset to 5 · 10 · 15 min");
        auto* label = new KitLabel(
            text, { DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), C::ink, 2 }, this);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(label, 1, Qt::AlignVCenter);
        // The button's own text is never set, so a screen reader needs the name given here.
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // The icon and the label draw themselves; the button adds no frame or background.
    void paintEvent(QPaintEvent*) override { }
};

} // namespace

PresetFieldsRow::PresetFieldsRow(
    std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, SettingsFieldCommit* commit, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , haptics_(haptics)
    , commit_(commit)
    , line_(new QHBoxLayout(this))
{
    line_->setContentsMargins(0, 0, 0, 0);
    line_->setSpacing(6);
    // Filling before connecting gives the handler below a list of shown ids to compare with.
    fill();
    presets_ = model_->presets().presets.changed.connect([this](const std::vector<TimerPreset>& presets) {
        std::vector<Uuid> ids;
        for (const TimerPreset& preset : presets) ids.push_back(preset.id);
        // Ids are compared in order. Changing a preset from 5 to 7 minutes keeps its id, so the
        // field stays, along with anything being typed in it; adding, removing or reordering
        // presets rebuilds the row.
        if (ids != shownIDs_) fill();
    });
}

void PresetFieldsRow::fill()
{
    for (PresetSettingsField* field : fields_) {
        line_->removeWidget(field);
        // deleteLater() keeps the field alive until control returns to the event loop, so code
        // still running inside it can finish. Hiding it first stops the old field from showing
        // beside the new ones.
        field->hide();
        field->deleteLater();
    }
    fields_.clear();
    shownIDs_.clear();
    for (const TimerPreset& preset : model_->presets().presets.get()) {
        auto* field = new PresetSettingsField(
            model_->presets(), preset.id, commit_,
            [haptics = haptics_] {
                if (haptics) haptics->settingsHaptic(HapticPattern::levelChange, 0);
            },
            this);
        line_->addWidget(field, 1);
        fields_.push_back(field);
        shownIDs_.push_back(preset.id);
    }
    // With no presets the row takes no room.
    setVisible(!fields_.empty());
}

QuickTimersSettingsPage::QuickTimersSettingsPage(
    std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, SettingsFieldCommit* commit, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , haptics_(haptics)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new SectionBox(
        std::nullopt, t("The Quick chips under the dial. Click a length to change it."), this);
    auto* padded = new QWidget;
    auto* around = new QVBoxLayout(padded);
    around->setContentsMargins(0, 10, 0, 10);
    // The parent matters at construction: fill() makes the row visible when there are presets, and
    // a parentless widget would open as its own window.
    fieldRow_ = new PresetFieldsRow(model_, haptics_, commit, padded);
    around->addWidget(fieldRow_);
    section->addRow(padded);
    section->addRow(new RowDivider(0));
    auto* reset = new ResetRow(nullptr);
    // The local variable reset hides the method of the same name, hence the explicit this->.
    connect(reset, &QAbstractButton::clicked, this, [this] { this->reset(); });
    reset_ = reset;
    section->addRow(reset);
    column->addWidget(section);
    // With no presets only the divider and the reset button show.
    padded->setVisible(!fieldRow_->fields().empty());
    // Connected after the row was built, so the row's own connection to this signal is the earlier
    // one.
    presets_ = model_->presets().presets.changed.connect(
        [padded, row = fieldRow_](const std::vector<TimerPreset>&) { padded->setVisible(!row->fields().empty()); });
}

void QuickTimersSettingsPage::reset()
{
    // The fields are not touched here; a changed list reaches them through the row's subscription.
    model_->presets().reset();
    // The tap plays whether or not the list changed.
    if (haptics_) haptics_->settingsHaptic(HapticPattern::levelChange, 0);
}

} // namespace bexo
