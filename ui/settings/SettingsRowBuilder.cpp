/*
 * Turns the row descriptions of the settings page into widgets. A band enters at settingsBand,
 * which picks a grid, card or bare row by its place; the rows inside go through settingsRowView,
 * which calls build and remembers the widget in shown_ so that refreshRow can later swap it in its
 * parent's layout. Rows read their values when they are built and write through bindings or
 * context callbacks, so a change shows either in the widget itself or after a rebuild. Menu rows
 * and the focus row work by flipping a flag in the popover state and then calling menusChanged,
 * which builds them anew. Several of their handlers hold this builder's pointer, so the builder
 * must outlive the widgets it made, and the context must carry a model.
 */
#include "ui/settings/SettingsRowBuilder.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/alerts/DoneSound.h"
#include "app/focus/FocusSound.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/model/TimerModel.h"
#include "app/settings/MainSettingsActions.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsRowContent.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/SoundSettings.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/settings/FocusSoundRow.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/PhaseWell.h"
#include "ui/settings/PlaceControls.h"
#include "ui/settings/SettingsCard.h"
#include "ui/settings/SettingsDropDown.h"
#include "ui/settings/SettingsTiles.h"
#include "ui/settings/HotkeyRowView.h"
#include "ui/settings/SoundSettingsPage.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using R = SettingsRowID;

QString t(std::string_view english)
{
    return q(settingsRowText(english));
}

const DesignTokens::FontRole kTitleFont = DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
const DesignTokens::FontRole kValueFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
const DesignTokens::FontRole kNoteFont = DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);
const DesignTokens::FontRole kFooterFont = DesignTokens::Fonts::text(15, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);

// The holder owns the layout, which comes back through the last argument, so callers must pass a
// real pointer. The parent may be null when another function takes the holder over later, as
// accentRow does with titledCard. Zero margins keep nested holders from adding space beyond what
// the caller asks for.
QWidget* hbox(QWidget* parent, int spacing, QHBoxLayout** layout)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    *layout = row;
    return holder;
}

QWidget* vbox(QWidget* parent, int spacing, QVBoxLayout** layout)
{
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    *layout = column;
    return holder;
}

// A text button without frame: its label laid out by the caller.
class PlainTextButton final : public PressScaleButton {
public:
    // The base class gets an empty ButtonLabel because the text lives in a child KitLabel. That is
    // why the accessible name is set here by hand and paintContent draws nothing.
    PlainTextButton(const QString& text, DesignTokens::FontRole font, Tint color, Qt::Alignment alignment, int maxLines,
        qreal minimumScale, QWidget* parent, bool pressScale = false)
        : PressScaleButton(ButtonLabel {}, parent)
        , pressScale_(pressScale)
    {
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        label_ = new KitLabel(text, { font, color, maxLines, false, minimumScale, alignment }, this);
        // The label covers the whole button; without this flag it would be the widget under the
        // pointer instead of the button.
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    KitLabel* label() const { return label_; }
    // The label may wrap, so its height depends on the width it gets; the layout has to ask for it
    // through heightForWidth.
    bool hasHeightForWidth() const override { return true; }
    // The minimum height acts as a floor: with a minimum of 28, a label that needs 16 gives 28 and
    // one that needs 40 gives 40.
    int heightForWidth(int width) const override { return std::max(minimumHeight(), label_->heightForWidth(width)); }
    // The width of 200 is just a starting figure; the expanding policy lets the layout widen the
    // button and ask for the height again.
    QSize sizeHint() const override { return { 200, heightForWidth(200) }; }

protected:
    void paintContent(QPainter&, const QRectF&) override { }
    void paintButton(QPainter& painter) override
    {
        // Without pressScale the base painting is skipped altogether, and the child label is all
        // that appears.
        if (pressScale_) PressScaleButton::paintButton(painter);
    }

private:
    KitLabel* label_;
    bool pressScale_;
};

// The footer's "Quit Bexo": a full-width capsule of card paper.
class QuitCapsule final : public PressScaleButton {
public:
    explicit QuitCapsule(QWidget* parent)
        : PressScaleButton(ButtonLabel::textOnly(t("Quit Bexo"), kFooterFont), parent)
    {
        setFixedHeight(48);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The hit shape is the same capsule that paintContent fills, so the two must change together.
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(C::paperCard, this));
        label().draw(painter, bounds, ThemeColors::color(C::inkSoft, this));
    }
};

// One accent swatch: a 22-point disc; the chosen one ringed in ink and paper.
class AccentSwatch final : public PressScaleButton {
public:
    // The selected state is fixed at construction. A pick therefore shows its ring once the row
    // has been built again, which accentRow asks for after each click.
    AccentSwatch(Accent accent, bool selected, QWidget* parent)
        : PressScaleButton(ButtonLabel {}, parent)
        , accent_(accent)
        , selected_(selected)
    {
        setFixedSize(32, 32);
        setAccessibleName(q(accentTitle(accent)));
        setCursor(Qt::PointingHandCursor);
    }
    Accent accent() const { return accent_; }
    bool selected() const { return selected_; }

protected:
    QPainterPath hitShape() const override { return Shapes::circle(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = bounds.center();
        // Gives the square around the centre for a circle of the given diameter, so the disc and
        // both rings stay concentric.
        const auto disc = [&](qreal diameter) {
            return QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::fromHex(SettingsRowContent::swatchColor(accent_)));
        painter.drawEllipse(disc(22));
        if (!selected_) return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ThemeColors::color(C::ink, this), 1.5));
        // A pen is centred on its path, so the path is one pen width smaller than the ring. At
        // 28.5 across with a 1.5 pen, the ink covers 27 to 30 and stays inside the 32-point
        // button.
        painter.drawEllipse(disc(30 - 1.5));
        painter.setPen(QPen(ThemeColors::color(C::paper, this), 2));
        // By the same sum, a path 24 across with a 2-point pen covers 22 to 26: the paper ring
        // starts at the edge of the disc and ends just inside the ink ring.
        painter.drawEllipse(disc(26 - 2));
    }

private:
    Accent accent_;
    bool selected_;
};

// The card of the accent and tray rows: a title, room, the control.
QWidget* titledCard(const QString& title, QWidget* control, QWidget* parent)
{
    auto* card = new SettingsCard(parent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    auto* label = new KitLabel(title, { kTitleFont, C::ink, 2 }, card);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A short title keeps its one line, a long one up to 135 points (a good
    // share of the card) and its longest word; the control gives way first.
    const QFontMetricsF metrics(Typefaces::font(kTitleFont));
    // Width of the widest single word. The label can't wrap inside a word, so it must never be
    // narrower than this.
    qreal longest = 0;
    for (const QString& word : title.split(' ', Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    // A title 90 wide gets 90. One 200 wide whose longest word is 70 gets 135 and wraps. One with
    // a word of 150 gets 150, since the word outranks the cap.
    const qreal room = std::max(longest, std::min(metrics.horizontalAdvance(title), 135.0));
    // Rounding up and adding one point keeps a fractional text width from forcing a wrap that the
    // measurement did not foresee.
    label->setMinimumWidth(int(std::ceil(room)) + 1);
    row->addWidget(label, 1, Qt::AlignVCenter);
    row->addSpacing(8);
    // Callers make the control without a parent; from here the card owns it and deletes it.
    control->setParent(card);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return card;
}

// Ends the recording of a shortcut row when the row is hidden.
class RecordingEndsOnHide final : public QObject {
public:
    // The filter is a child of the row it watches, so it goes away with the row and needs no
    // removal. The recorder is a plain pointer and has to outlive the row, though it may be null.
    RecordingEndsOnHide(HotkeyRowView* row, HotkeyRecorder* recorder)
        : QObject(row)
        , row_(row)
        , recorder_(recorder)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The action is compared first so that hiding one row leaves a recording that belongs to
        // another row running.
        if (event->type() == QEvent::Hide && recorder_ && recorder_->recording() == row_->action())
            recorder_->endRecording();
        // The event is only observed; returning true would keep it from the row.
        return false;
    }

private:
    HotkeyRowView* row_;
    HotkeyRecorder* recorder_;
};

} // namespace

SettingsRowBuilder::SettingsRowBuilder(Context context)
    : context_(std::move(context))
{
}

// Builds a row and records it under its id. A null result is not recorded, so refreshRow later
// ignores that row. Building the same id again replaces the entry, and refreshRow then works on
// the newest widget.
QWidget* SettingsRowBuilder::settingsRowView(SettingsRowID row, QWidget* parent)
{
    QWidget* view = build(SettingsRows::of(row), parent);
    if (view) shown_[row] = view;
    return view;
}

// Null is a normal answer: it means that the row has nothing to show now or lacks a field,
// delegate or helper it needs. Callers test for it before they add the widget to a layout. This
// function does not touch shown_; settingsRowView and refreshRow do that.
QWidget* SettingsRowBuilder::build(const SettingsRow& row, QWidget* parent)
{
    using K = SettingsRowKind;
    switch (row.kind) {
    case K::toggle:
        return toggleRow(row, parent);
    case K::notifications:
        return notificationsRow(parent);
    case K::reminder:
        return reminderRow(row, parent);
    case K::presetFields:
        return presetsRow(parent);
    case K::textButton:
        return resetPresetsRow(row, parent);
    case K::pomodoroWell:
        return nullptr; // the Pomodoro tile draws it
    case K::slider:
        return volumeRow(row, parent);
    case K::menuRow:
        return menuRow(row, parent);
    case K::focusSound:
        return focusSoundRow(row, parent);
    case K::shortcut:
        return shortcutRow(row, parent);
    case K::minutesRow:
        return keepAwakeRow(row, parent);
    case K::accent:
        return accentRow(row, parent);
    case K::panel:
        return panelRow(row, parent);
    case K::runningPlace:
        return runningPlaceRow(row, parent);
    case K::link:
        return loginWarningRow(parent);
    case K::footer:
        return footer(parent);
    }
    return nullptr;
}

// Replaces a shown row with a newly built one at the same spot in the layout. An unknown row is
// ignored, and an entry whose widget has no parent with a layout is dropped from shown_. If the
// new build gives null, the old widget stays where it is.
void SettingsRowBuilder::refreshRow(SettingsRowID row)
{
    const auto found = shown_.find(row);
    if (found == shown_.end()) return;
    QWidget* old = found->second;
    QWidget* parent = old ? old->parentWidget() : nullptr;
    if (!parent || !parent->layout()) {
        shown_.erase(found);
        return;
    }
    QWidget* fresh = build(SettingsRows::of(row), parent);
    if (!fresh) return;
    // The old row may be the one whose click got here: it goes once the
    // event is done.
    if (QLayoutItem* item = parent->layout()->replaceWidget(old, fresh)) delete item;
    // settingsToggleGrid changes a cell's size policy after building it, so the policy has to be
    // copied or the new cell would lose its share of the line. Event filters and other settings a
    // container puts on the row from outside are not carried over.
    fresh->setSizePolicy(old->sizePolicy());
    // The old widget has left the layout but is still a child of the parent until the deferred
    // delete runs; left visible, it would be drawn over or under its successor.
    old->hide();
    old->deleteLater();
    shown_[row] = fresh;
}

// Rebuilds the rows whose look depends on which menu is open, then tells the owner. The rows come
// first so that the owner's callback finds the new widgets in place. Callers must change the
// popover state before this call, since the rebuilt rows read it. Rows that are not on screen are
// skipped by refreshRow.
void SettingsRowBuilder::menusChanged()
{
    for (const SettingsRow& row : SettingsRows::all())
        if (row.kind == SettingsRowKind::menuRow || row.kind == SettingsRowKind::focusSound) refreshRow(row.id);
    if (context_.menusChanged) context_.menusChanged();
}

QWidget* SettingsRowBuilder::toggleRow(const SettingsRow& row, QWidget* parent)
{
    // A toggle without a field is the login item's: it reads the published
    // value, and a write asks the login item store.
    const LoginRowSource login = context_.login;
    const Binding<bool> binding = row.field.flag
        ? fieldBinding(context_.model, row.field.flag)
        : Binding<bool> { [login] { return login.isEnabled && login.isEnabled(); },
              [login](bool on) {
                  if (login.setEnabled) login.setEnabled(on);
              } };
    // With haptics, the binding and the new value are handed to commitToggle and nothing is
    // written here; without them the value goes straight into the binding.
    SettingsHaptics* haptics = context_.haptics;
    auto* tile = new ToggleTile(
        t(row.title), binding, ThemeColors::accent(context_.model->settings().accent.get()),
        [haptics](const Binding<bool>& toggled, bool value) {
            if (haptics)
                haptics->commitToggle(toggled, value);
            else
                toggled.set(value);
        },
        parent);
    // The tooltip and the spoken label keep the row's own wording.
    tile->setToolTip(q(settingsRowText(row.help)));
    tile->setAccessibleName(q(std::string(row.title)));
    tile->refresh();
    return tile;
}

// The status, the switch and the accent are read once, at this moment, and passed to the tile
// together.
QWidget* SettingsRowBuilder::notificationsRow(QWidget* parent)
{
    NotificationsTile::Input input;
    input.status = context_.model->notifications().status();
    input.enabled = context_.model->settings().notificationsEnabled.get();
    input.accent = ThemeColors::accent(context_.model->settings().accent.get());
    return new NotificationsTile(input, context_.activateNotifications, context_.openNotificationSettings, parent);
}

// Every reminder row other than the water one takes the eyes factory, so a third reminder kind
// would need its own branch here. Without a factory the row is left out.
QWidget* SettingsRowBuilder::reminderRow(const SettingsRow& row, QWidget* parent)
{
    const Delegates& d = context_.delegates;
    const RowFactory& factory = row.id == R::waterReminder ? d.waterReminderRow : d.eyesReminderRow;
    return factory ? factory(parent) : nullptr;
}

QWidget* SettingsRowBuilder::presetsRow(QWidget* parent)
{
    return context_.delegates.presetsRow ? context_.delegates.presetsRow(parent) : nullptr;
}

// The row sits in a holder, and it is the holder that shown_ records and refreshRow swaps. The
// current choice is read once for the new row; later choices reach the screen through another
// build.
QWidget* SettingsRowBuilder::focusSoundRow(const SettingsRow& row, QWidget* parent)
{
    const auto field = row.field.choiceOf<FocusSound>();
    if (!field) return nullptr;
    QVBoxLayout* column = nullptr;
    QWidget* holder = vbox(parent, 2, &column);
    FocusSoundRow::Hooks hooks;
    // The flag is flipped before menusChanged, which replaces this very row while its hook is
    // still running. That works because refreshRow defers the deletion.
    hooks.toggleMenu = [this] {
        if (context_.state) SettingsMenus::toggleFocusMenu(*context_.state);
        menusChanged();
    };
    hooks.pillMoved = [this](QWidget* pill) {
        if (context_.menuMoved) context_.menuMoved("focusPill", pill);
    };
    hooks.requestFocus = context_.model->focusAccess().requestAccess;
    // The focus settings link shares the callback that opens the notification settings.
    hooks.openFocusSettings = context_.openNotificationSettings;
    hooks.rebuild = context_.rebuild;
    column->addWidget(
        new FocusSoundRow(context_.model, choiceBinding(context_.model, field)(), std::move(hooks), holder));
    return holder;
}

QWidget* SettingsRowBuilder::runningPlaceRow(const SettingsRow& row, QWidget* parent)
{
    const auto field = row.field.choiceOf<RunningTimerPlace>();
    return field ? new RunningTimerPlaceRow(choiceBinding(context_.model, field), parent) : nullptr;
}

QWidget* SettingsRowBuilder::loginWarningRow(QWidget* parent)
{
    // Drawn only while the login item has a warning.
    const std::optional<std::string> shown = context_.login.warning ? context_.login.warning() : std::nullopt;
    if (!shown) return nullptr;
    const std::string warning = *shown;
    auto* button = new PlainTextButton(q(warning), kNoteFont,
        ThemeColors::accent(context_.model->settings().accent.get()), Qt::AlignLeft, 0, 1, parent);
    // This feeds the floor in heightForWidth, so a one-line warning still gives a target 28 points
    // tall.
    button->setMinimumHeight(28);
    button->setObjectName("loginWarning");
    QObject::connect(button, &QAbstractButton::clicked, button, [open = context_.openLoginSettings] {
        if (open) open();
    });
    return button;
}

// The handler keeps a weak pointer and a copy of the rebuild callback, so the button neither keeps
// the model alive nor needs this builder. Rebuilding follows the reset because preset fields
// already on the page were built from the earlier values.
QWidget* SettingsRowBuilder::resetPresetsRow(const SettingsRow& row, QWidget* parent)
{
    auto* button = new PlainTextButton(t(row.title), kValueFont, C::inkSoft, Qt::AlignLeft, 2, 0.8, parent);
    button->setAccessibleName(t(row.title));
    std::weak_ptr<TimerModel> weak = context_.model;
    QObject::connect(button, &QAbstractButton::clicked, button, [weak, rebuild = context_.rebuild] {
        if (const auto m = weak.lock()) m->presets().reset();
        if (rebuild) rebuild();
    });
    return button;
}

QWidget* SettingsRowBuilder::volumeRow(const SettingsRow& line, QWidget* parent)
{
    QHBoxLayout* row = nullptr;
    QWidget* holder = hbox(parent, 8, &row);
    const std::shared_ptr<SettingsRowState> state = context_.rowState;
    // The row state comes first because it holds the value from the latest slider move, which may
    // not be committed yet; a rebuild at that time keeps it. Next comes the volume of the sound
    // object, and 0.48 serves when there is neither.
    const double volume = state   ? state->alarmVolume
        : context_.model->sound() ? context_.model->sound()->volume()
                                  : 0.48;
    auto* figure
        = new KitLabel(q(VolumeSlider::figure(volume)), { kValueFont, C::ink, 1, true, 1, Qt::AlignRight }, holder);
    // A fixed width keeps the slider from changing length as the figure gains or loses a digit.
    figure->setFixedWidth(44);
    // Shared, so that copies of the callback go on counting from the same last step.
    auto steps = std::make_shared<VolumeSteps>(volume);
    // Sets both the name and the value on the holder, so the slider and its figure are described
    // as one control.
    const auto spoken = [holder, title = line.title](double v) {
        holder->setAccessibleName(q(settingsRowText(title)));
        KitAccessibility::setValue(holder, q(VolumeSlider::spoken(v)));
    };
    SettingsHaptics* haptics = context_.haptics;
    std::weak_ptr<TimerModel> weak = context_.model;
    // The slider takes two callbacks. The first updates the row state, the figure and the spoken
    // value and plays haptics, but stores nothing. The second passes the value to commitVolume
    // with the sound object and the defaults.
    auto* slider = new AlarmVolumeSlider(
        volume, ThemeColors::accent(context_.model->settings().accent.get()),
        [state, figure, steps, haptics, spoken](double v) {
            if (state) state->alarmVolume = v;
            figure->setText(q(VolumeSlider::figure(v)));
            spoken(v);
            // One haptic for each step crossed since the last call: a fast move for which
            // noteVolumeStep returns 3 plays three, and a result of 0 plays none.
            for (int i = steps->noteVolumeStep(v); i > 0; --i)
                if (haptics) haptics->settingsHaptic(HapticPattern::levelChange, 0);
        },
        [state, figure, weak, spoken](double v) {
            // Once the model is gone there is nowhere to store the volume, so the figure and the
            // row state keep what the first callback left.
            const auto m = weak.lock();
            if (!m) return;
            // The value that comes back may differ from the one passed in, so the state, the
            // figure and the spoken value are all set again from it.
            const double stored = SoundSettings::commitVolume(v, m->sound(), m->defaults());
            if (state) state->alarmVolume = stored;
            figure->setText(q(VolumeSlider::figure(stored)));
            spoken(stored);
        },
        holder);
    row->addWidget(slider, 1, Qt::AlignVCenter);
    row->addWidget(figure, 0, Qt::AlignVCenter);
    spoken(volume);
    return holder;
}

// The mark for the current sound is worked out when the list is made, and menusChanged makes a new
// list after a pick. The sound is selected only when both haptics and state are present; state is
// handed to selectSound, whereas the stop and focus choices close the menus themselves.
std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::alarmChoices()
{
    std::vector<Choice> choices;
    const FinishSound current = DoneSounds::current(context_.model->defaults());
    for (const FinishSound sound : SettingsRowContent::alarmChoices)
        choices.push_back({ DoneSounds::menuTitle(sound), sound == current, [this, sound] {
                               if (context_.haptics && context_.state)
                                   MainSettingsActions::selectSound(
                                       *context_.model, sound, *context_.haptics, *context_.state);
                               menusChanged();
                           } });
    return choices;
}

// The row state takes precedence over the stored setting, and stopChoices writes each pick back to
// it. Button title, mark and previous value all come from here, so they agree.
int SettingsRowBuilder::shownAutoStop() const
{
    return context_.rowState ? context_.rowState->alarmAutoStop
                             : SoundSettings::storedAutoStop(context_.model->defaults());
}

std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::stopChoices()
{
    std::vector<Choice> choices;
    // If the current value is not among menuStopChoices, no entry is marked, though the button
    // still shows its title.
    const int current = shownAutoStop();
    for (const int seconds : SoundSettings::menuStopChoices)
        choices.push_back({ SoundSettings::autoStopTitle(seconds), seconds == current, [this, seconds] {
                               // Read again at the time of the pick, because the value may have
                               // changed since the list was made.
                               const int old = shownAutoStop();
                               if (context_.haptics) {
                                   const int now = SoundSettings::chooseStopAfter(seconds, old, true,
                                       context_.model->defaults(), context_.model->sound(), *context_.haptics);
                                   // Must happen before menusChanged below: the rebuilt row takes
                                   // its button title from shownAutoStop, which reads this field.
                                   // Without haptics nothing is chosen and the menus merely close.
                                   if (context_.rowState) context_.rowState->alarmAutoStop = now;
                               }
                               if (context_.state) context_.state->closeMenus();
                               menusChanged();
                           } });
    return choices;
}

// The list is empty when the focus row carries no matching field. The binding is copied into each
// choice, and calling it inside the pick gives the value at that time, not the one from when the
// list was made.
std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::focusChoices()
{
    std::vector<Choice> choices;
    const auto field = SettingsRows::of(R::focusSound).field.choiceOf<FocusSound>();
    if (!field) return choices;
    const Binding<FocusSound> focus = choiceBinding(context_.model, field);
    const FocusSound current = focus();
    for (const FocusSound sound : { FocusSound::ring, FocusSound::playOnce, FocusSound::silent })
        choices.push_back({ title(sound), sound == current, [this, focus, sound] {
                               if (context_.haptics)
                                   SoundSettings::chooseFocusSound(
                                       sound, focus(), [focus](FocusSound picked) { focus.set(picked); },
                                       *context_.haptics);
                               if (context_.state) context_.state->closeMenus();
                               menusChanged();
                           } });
    return choices;
}

namespace {

// Turns the builder's choices into the panel's type. The pick actions still point at the builder,
// which has to be there when one runs.
std::vector<SettingsMenuChoice> panelChoices(const std::vector<SettingsRowBuilder::Choice>& choices)
{
    std::vector<SettingsMenuChoice> items;
    for (const auto& choice : choices) items.push_back({ q(choice.title), choice.current, choice.pick });
    return items;
}

} // namespace

// Serves both menu rows: alarmAutoStop gets the stop menu, and any other id is treated as the
// alarm sound. The differences in spacing, title lines, help text and spoken value all hang on
// this one flag.
QWidget* SettingsRowBuilder::menuRow(const SettingsRow& row, QWidget* parent)
{
    const bool stop = row.id == R::alarmAutoStop;
    QVBoxLayout* column = nullptr;
    QWidget* holder = vbox(parent, stop ? 2 : 0, &column);

    std::string current;
    if (stop) {
        current = SoundSettings::autoStopTitle(shownAutoStop());
    } else {
        current = DoneSounds::menuTitle(DoneSounds::current(context_.model->defaults()));
    }
    // Made without a parent because its line does not exist yet; lineHolder takes it over below.
    auto* button = new SettingsChoiceButton(q(current));
    button->setAccessibleName(t(row.title));
    if (stop) KitAccessibility::setValue(button, q(current));
    button->setObjectName(stop ? "stopMenuButton" : "alarmMenuButton");
    // The click changes only the flag. The menu's copy appears or disappears because menusChanged
    // builds the row again and the check for an open menu further down reads the new flag.
    QObject::connect(button, &QAbstractButton::clicked, button, [this, stop] {
        if (context_.state) {
            if (stop)
                SettingsMenus::toggleStopMenu(*context_.state);
            else
                SettingsMenus::toggleAlarmMenu(*context_.state);
        }
        menusChanged();
    });

    QHBoxLayout* line = nullptr;
    QWidget* lineHolder = hbox(holder, 8, &line);
    auto* title = new KitLabel(t(row.title), { kTitleFont, C::ink, stop ? 2 : 1, !stop, stop ? 0.85 : 1 }, lineHolder);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    line->addWidget(title, 1, Qt::AlignVCenter);
    if (!stop) line->addSpacing(8);
    button->setParent(lineHolder);
    line->addWidget(button, 0, Qt::AlignVCenter);
    column->addWidget(lineHolder);
    if (stop) column->addWidget(new KitLabel(t(row.help), { kNoteFont, C::inkSoft }, holder));

    // Without a popover state the menu counts as closed, and no choices are built.
    const bool open = context_.state && (stop ? context_.state->stopMenu : context_.state->alarmMenu);
    if (open) {
        // The last noted frame of this menu. With no row state it is a default rectangle of width
        // 0. Its width goes to copyShows, and the negated answer is passed to the new copy, which
        // also gets menuMoved to report its position.
        const QRect stored = context_.rowState
            ? (stop ? context_.rowState->frames.stopMenu : context_.rowState->frames.alarmMenu)
            : QRect();
        auto* copy
            = new SettingsMenuCopy(stop ? "stopMenu" : "alarmMenu", panelChoices(stop ? stopChoices() : alarmChoices()),
                !SettingsMenus::copyShows(stored.width()), context_.menuMoved, holder);
        column->addWidget(copy);
    }
    return holder;
}

QWidget* SettingsRowBuilder::accentRow(const SettingsRow& line, QWidget* parent)
{
    // Checked before any widget is made, as the swatch holder starts without a parent and an early
    // return after that would leave it without an owner.
    const auto field = line.field.choiceOf<Accent>();
    if (!field) return nullptr;
    const Binding<Accent> chosen = choiceBinding(context_.model, field);
    QHBoxLayout* row = nullptr;
    auto* swatches = hbox(nullptr, 4, &row);
    const Accent current = chosen();
    for (const Accent accent : SettingsRowContent::accentOrder) {
        auto* swatch = new AccentSwatch(accent, accent == current, swatches);
        // The accent is stored before the rebuild, because the new swatches and the
        // accent-coloured tiles read it while they are being built. The handler holds copies of
        // what it needs and does not use the builder.
        QObject::connect(swatch, &QAbstractButton::clicked, swatch, [chosen, accent, rebuild = context_.rebuild] {
            chosen.set(accent);
            if (rebuild) rebuild();
        });
        row->addWidget(swatch);
    }
    return titledCard(t(line.title), swatches, parent);
}

QWidget* SettingsRowBuilder::panelRow(const SettingsRow& row, QWidget* parent)
{
    const auto field = row.field.choiceOf<TrayDisplay>();
    if (!field) return nullptr;
    return titledCard(t(row.title), new BarControl(choiceBinding(context_.model, field)), parent);
}

QWidget* SettingsRowBuilder::footer(QWidget* parent)
{
    QVBoxLayout* column = nullptr;
    QWidget* holder = vbox(parent, 8, &column);
    // The About entry is optional twice over: the factory may be absent, or it may return null.
    if (context_.delegates.aboutEntry)
        if (QWidget* about = context_.delegates.aboutEntry(holder)) column->addWidget(about);
    QVBoxLayout* buttons = nullptr;
    QWidget* pair = vbox(holder, 0, &buttons);

    auto* replay = new PlainTextButton(t("Replay intro"), kFooterFont, C::inkSoft, Qt::AlignCenter, 1, 1, pair);
    // A fixed height also sets the minimum height, so heightForWidth gives at least 48 here, the
    // same height as the quit capsule.
    replay->setFixedHeight(48);
    replay->setObjectName("replayIntro");
    // Read once per build: a timer that finishes or is dismissed later changes the button when the
    // footer is built again.
    const bool blocked = context_.model->onboarding().introReplayBlocked();
    replay->setEnabled(!blocked);
    if (blocked) {
        // Drawn at 40 % while some timer is finished or ringing.
        QColor faint = ThemeColors::color(C::inkSoft, replay);
        faint.setAlphaF(0.4f);
        replay->label()->setColor(faint);
    }
    QObject::connect(replay, &QAbstractButton::clicked, replay, [replayIntro = context_.replayIntro] {
        if (replayIntro) replayIntro();
    });
    buttons->addWidget(replay);

    // This extra holder exists for its top margin of 4, which separates the capsule from the
    // replay button while the pair's own spacing stays 0.
    auto* quitHolder = new QWidget(pair);
    auto* quitBox = new QVBoxLayout(quitHolder);
    quitBox->setContentsMargins(0, 4, 0, 0);
    auto* quit = new QuitCapsule(quitHolder);
    quit->setObjectName("quitBexo");
    QObject::connect(quit, &QAbstractButton::clicked, quit, [quitApp = context_.quit] {
        if (quitApp) quitApp();
    });
    quitBox->addWidget(quit);
    buttons->addWidget(quitHolder);
    column->addWidget(pair);
    return holder;
}

// The row needs an action, the hot keys and the recorder; if one is missing it is left out. The
// last two are dereferenced here, so the test has to come first.
QWidget* SettingsRowBuilder::shortcutRow(const SettingsRow& row, QWidget* parent)
{
    if (!row.field.action || !context_.hotkeys || !context_.recorder) return nullptr;
    return new HotkeyRowView(*row.field.action, context_.model, *context_.hotkeys, *context_.recorder, parent);
}

// The delegate supplies the widget, while this function supplies the title and a binding to the
// row's number; without either the factory or the number there is no row.
QWidget* SettingsRowBuilder::keepAwakeRow(const SettingsRow& row, QWidget* parent)
{
    if (!context_.delegates.keepAwakeMinutesRow || !row.field.number) return nullptr;
    return context_.delegates.keepAwakeMinutesRow(
        std::string(row.title), intBinding(context_.model, row.field.number), parent);
}

// Full-width and footer bands show their first row and ignore further ones, and give null when
// they are empty. The other places return a container even if none of its rows produced a widget.
QWidget* SettingsRowBuilder::settingsBand(const SettingsBand& band, QWidget* parent)
{
    switch (band.place) {
    case SettingsPlace::toggle:
        return settingsToggleGrid(band.rows, parent);
    case SettingsPlace::quickTimers:
    case SettingsPlace::sound:
    case SettingsPlace::keepAwake:
        return settingsGroupTile(band.rows, parent);
    case SettingsPlace::pomodoro:
        return settingsPomodoroTile(band.rows, parent);
    case SettingsPlace::shortcuts:
        return settingsHotkeyTile(band.rows, parent);
    case SettingsPlace::fullWidth:
    case SettingsPlace::footer:
        return band.rows.empty() ? nullptr : settingsRowView(band.rows.front(), parent);
    }
    return nullptr;
}

QWidget* SettingsRowBuilder::settingsToggleGrid(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    QVBoxLayout* column = nullptr;
    QWidget* grid = vbox(parent, 8, &column);
    grid->setObjectName("toggleGrid");
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        if (i + 1 >= rows.size()) {
            if (QWidget* single = settingsRowView(rows[i], grid)) column->addWidget(single);
            continue;
        }
        QHBoxLayout* pair = nullptr;
        QWidget* line = hbox(grid, 8, &pair);
        line->setObjectName("togglePair");
        for (std::size_t j = i; j < i + 2; ++j)
            if (QWidget* cell = settingsRowView(rows[j], line)) {
                // Horizontal expansion together with the equal stretch of 1 gives both cells the
                // same claim on the line, whatever their texts. The vertical policy stays the
                // row's own.
                cell->setSizePolicy(QSizePolicy::Expanding, cell->sizePolicy().verticalPolicy());
                pair->addWidget(cell, 1);
            }
        column->addWidget(line);
    }
    return grid;
}

QWidget* SettingsRowBuilder::settingsGroupTile(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    auto* tile = new SettingsCard(parent);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    // A row that builds to null is not added, so it leaves no doubled spacing in the card.
    for (const SettingsRowID row : rows)
        if (QWidget* view = settingsRowView(row, tile)) column->addWidget(view);
    return tile;
}

// The band's rows decide here only whether the extra switches appear; the wells come from the full
// row table. The wells do not pass through settingsRowView, so refreshRow can't replace them and
// they use the rebuild hook.
QWidget* SettingsRowBuilder::settingsPomodoroTile(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    auto* tile = new SettingsCard(parent);
    tile->setObjectName("pomodoroTile");
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    // The hook points into the row state, so that state must live as long as the wells. Since it
    // outlasts a page rebuild, the phase being edited is not lost with the old widgets. Without a
    // row state the pointer is null.
    PhaseWellView::Hooks hooks { context_.haptics, context_.rowState ? &context_.rowState->editingPhase : nullptr,
        context_.rebuild };
    const auto& m = context_.model;
    // The tile always shows the four wells, two to a line.
    std::vector<const SettingsRow*> wells;
    for (const SettingsRow& row : SettingsRows::all())
        if (row.kind == SettingsRowKind::pomodoroWell && row.field.number) wells.push_back(&row);
    QVBoxLayout* block = nullptr;
    QWidget* blockHolder = vbox(tile, 6, &block);
    for (std::size_t first = 0; first < wells.size(); first += 2) {
        QHBoxLayout* pair = nullptr;
        QWidget* lineHolder = hbox(blockHolder, 6, &pair);
        // This stretch and the one after the wells share the spare width equally, which centres
        // the line.
        pair->addStretch(1);
        // The upper bound guards an odd count: with three wells the second line runs from 2 to 3
        // and holds a single well.
        for (std::size_t i = first; i < std::min(first + 2, wells.size()); ++i) {
            const SettingsRow& well = *wells[i];
            pair->addWidget(new PhaseWellView(std::string(well.title), intBinding(m, well.field.number),
                { well.field.least, well.field.most }, std::string(well.field.unit), well.id == R::rounds, hooks,
                lineHolder));
        }
        pair->addStretch(1);
        block->addWidget(lineHolder);
    }
    column->addWidget(blockHolder);
    const auto has = [&rows](SettingsRowID row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    // Any one of these three rows in the band brings in both switches.
    if (has(R::autoStart) || has(R::rounds) || has(R::workLength)) {
        QVBoxLayout* extras = nullptr;
        QWidget* extrasHolder = vbox(tile, 8, &extras);
        extras->addWidget(new MascotTalksRow(m, context_.haptics, extrasHolder));
        extras->addWidget(new PomodoroAutoStartRow(m, context_.haptics, extrasHolder));
        column->addWidget(extrasHolder);
    }
    return tile;
}

QWidget* SettingsRowBuilder::settingsHotkeyTile(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    auto* tile = new SettingsCard(parent);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    // Views are gathered first because some rows may build to null; the hairlines can then be
    // placed by the rows that really exist.
    std::vector<QWidget*> views;
    for (const SettingsRowID row : rows)
        if (QWidget* view = settingsRowView(row, tile)) {
            // A row that leaves the screen ends its recording.
            if (auto* shortcut = qobject_cast<HotkeyRowView*>(view))
                view->installEventFilter(new RecordingEndsOnHide(shortcut, context_.recorder));
            views.push_back(view);
        }
    for (std::size_t i = 0; i < views.size(); ++i) {
        column->addWidget(views[i]);
        // Lines go between rows and not after the last: three rows get two hairlines, a single row
        // none.
        if (i + 1 < views.size()) {
            auto* hairline = new SettingsHairline(C::ink, 0.12, tile);
            column->addWidget(hairline);
        }
    }
    return tile;
}

} // namespace bexo
