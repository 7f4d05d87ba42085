/*
 * Lays out a caption and one chip per stored preset, replacing the whole row rather than updating
 * chips in place. Clicks, menu actions and the length editor write to the model or the shared
 * PopoverState, and rebuild then reads both to decide which chip is selected and which is an
 * editor. The rebuilds they cause wait for a later turn of the event loop, because the chip or
 * editor behind one may still be running its handler.
 */
#include "ui/popover/PresetChipsRow.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "app/cards/CardTexts.h"
#include "app/popover/Composer.h"
#include "app/popover/PresetChips.h"
#include "core/duration/DurationFormat.h"
#include "core/presets/PresetStore.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/field/DurationEditor.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;

class PresetChip final : public PressScaleButton {
public:
    PresetChip(const TimerPreset& preset, bool selected, std::function<void()> setToCurrent, std::function<void()> edit,
        QWidget* parent)
        : PressScaleButton(chipLabel(preset), parent)
        , selected_(selected)
        , setToCurrent_(std::move(setToCurrent))
        , edit_(std::move(edit))
    {
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCheckable(true);
        setChecked(selected);
        setAccessibleName(q(preset.name));
        KitAccessibility::setSelected(this, selected);
    }

protected:
    // Static because the base class's initialiser calls it, before this class's own members exist.
    static ButtonLabel chipLabel(const TimerPreset& preset)
    {
        ButtonLabel l = ButtonLabel::textOnly(
            q(preset.name), DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
        l.minimumScale = 0.8;
        return l;
    }
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(selected_ ? S::ink : S::paperCard, this));
        label().draw(painter, bounds, ThemeColors::color(selected_ ? S::paper : S::ink, this));
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu menu(this);
        menu.addAction(q(cardText("Set to current time")), setToCurrent_);
        menu.addAction(q(cardText("Edit…")), edit_);
        menu.exec(event->globalPos());
    }
    // A checkable button flips itself on a click. Left empty, this keeps the checked state the
    // constructor set, in step with the painted fill, until a rebuild makes a new chip.
    void nextCheckState() override { }

private:
    bool selected_;
    std::function<void()> setToCurrent_;
    std::function<void()> edit_;
};

// A chip while its length is edited: the field over the chip's fill.
class EditingChip final : public QWidget {
public:
    EditingChip(
        const TimerPreset& preset, bool selected, std::function<void(std::optional<double>)> done, QWidget* parent)
        : QWidget(parent)
        , selected_(selected)
    {
        // The same height as PresetChip, so swapping one for the other does not make the row jump.
        setFixedHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        DurationEditorSettings settings;
        settings.initial = DurationFormat::clock(preset.seconds);
        settings.size = 13;
        settings.weight = DesignTokens::Weight::heavy;
        settings.color = ThemeColors::color(selected ? S::paper : S::ink, parent);
        settings.accessibilityLabel = q(cardText("Preset length, editable"));
        // Both outcomes go through `done`: a length in seconds to store, or nullopt to leave the
        // preset as it was.
        settings.onCommit = [done](double seconds, bool) { done(seconds); };
        settings.onCancel = [done] { done(std::nullopt); };
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 0, 6, 0);
        layout->addWidget(new DurationEditor(std::move(settings), this));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(
            Shapes::capsule(QRectF(rect())), ThemeColors::color(selected_ ? S::ink : S::paperCard, this));
    }

private:
    bool selected_;
};

} // namespace

// `state` is kept by reference, so it must outlive the row.
PresetChipsRow::PresetChipsRow(std::shared_ptr<TimerModel> model, PopoverState& state,
    std::function<std::optional<Uuid>()> shownID, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , state_(state)
    , shownID_(std::move(shownID))
    , layout_(new QHBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(6);
    // The row listens to the preset list alone; when the composer's length changes by another
    // route, the selection moves at the next rebuild. The timer's context object drops the call if
    // the row is destroyed first.
    presets_ = model_->presets().presets.changed.connect(
        [this](const std::vector<TimerPreset>&) { QTimer::singleShot(0, this, [this] { rebuild(); }); });
    rebuild();
}

PresetChipsRow::~PresetChipsRow() = default;

void PresetChipsRow::rebuild()
{
    // takeAt hands over the layout item but not its widget, so each is disposed of separately. The
    // widget is hidden at once, as deleteLater leaves it alive for a while beside the new chips.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    chips_.clear();
    layout_->addWidget(new KitLabel(q(cardText("Quick")),
        { .font = DesignTokens::Fonts::caption(12),
            .color = S::inkSoft,
            .singleLine = true,
            .padding = QMargins(0, 0, 2, 0) },
        this));
    for (const TimerPreset& preset : model_->presets().presets.get()) {
        // The chip of the length the composer's clock reads.
        const bool selected = PresetChips::selected(preset, Composer::timerSeconds(state_, *model_));
        QWidget* chip = nullptr;
        if (state_.editingPresetID == preset.id) {
            // Copied, since the callback runs long after the loop's reference to the preset has
            // ended.
            const Uuid id = preset.id;
            chip = new EditingChip(
                preset, selected,
                [this, id](std::optional<double> seconds) {
                    if (seconds) model_->presets().update(id, *seconds);
                    // Cleared before the queued rebuild runs, which would otherwise make the
                    // editor again. A cancel stores nothing, so the rebuild queued here is what
                    // brings the plain chip back.
                    state_.editingPresetID.reset();
                    QTimer::singleShot(0, this, [this] { rebuild(); });
                },
                this);
        } else {
            auto* button = new PresetChip(
                preset, selected, [this, preset] { PresetChips::setToCurrentTime(*model_, preset); },
                [this, id = preset.id] { edit(id); }, this);
            connect(button, &QAbstractButton::clicked, this, [this, preset] { select(preset); });
            chip = button;
        }
        // Equal stretch shares the spare width among the chips; the caption has none.
        layout_->addWidget(chip, 1);
        chips_.push_back(chip);
    }
}

void PresetChipsRow::select(const TimerPreset& preset)
{
    PresetChips::select(state_, *model_, preset, shownID_ ? shownID_() : std::nullopt);
    QTimer::singleShot(0, this, [this] { rebuild(); });
    // Runs before the queued rebuild, so chips() still returns the old chips during this callback.
    if (onSelect_) onSelect_();
}

void PresetChipsRow::edit(const Uuid& presetID)
{
    // There is one editing id, so opening a second editor closes the first without storing its
    // text.
    state_.editingPresetID = presetID;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

} // namespace bexo
