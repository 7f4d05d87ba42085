#include "ui/settings/SettingsRowBuilder.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/alerts/DoneSound.h"
#include "app/focus/FocusSound.h"
#include "app/hotkeys/ShortcutRecorder.h"
#include "app/model/TimerModel.h"
#include "app/settings/MainSettingsActions.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsRowContent.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/SoundSettings.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/SoftLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/SoftColors.h"
#include "ui/design/SoftShape.h"
#include "ui/design/SoftTypeface.h"
#include "ui/settings/FocusSoundRow.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/PhaseWell.h"
#include "ui/settings/PlaceControls.h"
#include "ui/settings/SettingsCard.h"
#include "ui/settings/SettingsDropDown.h"
#include "ui/settings/SettingsTiles.h"
#include "ui/settings/ShortcutRowView.h"
#include "ui/settings/SoundSettingsPage.h"

namespace bexo {

namespace {

using C = BexoSoft::Swatches;
using R = SettingsRowID;

QString t(std::string_view english)
{
    return q(settingsRowText(english));
}

const BexoSoft::FontRole kTitleFont = BexoSoft::Fonts::text(14, BexoSoft::Weight::semibold, BexoSoft::TextStyle::body);
const BexoSoft::FontRole kValueFont = BexoSoft::Fonts::text(13, BexoSoft::Weight::semibold, BexoSoft::TextStyle::body);
const BexoSoft::FontRole kNoteFont = BexoSoft::Fonts::text(12, BexoSoft::Weight::semibold, BexoSoft::TextStyle::body);
const BexoSoft::FontRole kFooterFont = BexoSoft::Fonts::text(15, BexoSoft::Weight::semibold, BexoSoft::TextStyle::body);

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

// A text button without chrome: its label laid out by the caller.
class PlainTextButton final : public PressScaleButton {
public:
    PlainTextButton(const QString& text, BexoSoft::FontRole font, SoftTint color, Qt::Alignment alignment, int maxLines,
        qreal minimumScale, QWidget* parent, bool pressScale = false)
        : PressScaleButton(SoftButtonLabel {}, parent)
        , pressScale_(pressScale)
    {
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        label_ = new SoftLabel(text, { font, color, maxLines, false, minimumScale, alignment }, this);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(label_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    SoftLabel* label() const { return label_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::max(minimumHeight(), label_->heightForWidth(width)); }
    QSize sizeHint() const override { return { 200, heightForWidth(200) }; }

protected:
    void paintContent(QPainter&, const QRectF&) override { }
    void paintButton(QPainter& painter) override
    {
        if (pressScale_) PressScaleButton::paintButton(painter);
    }

private:
    SoftLabel* label_;
    bool pressScale_;
};

// The footer's "Quit Bexo": a full-width capsule of card paper.
class QuitCapsule final : public PressScaleButton {
public:
    explicit QuitCapsule(QWidget* parent)
        : PressScaleButton(SoftButtonLabel::textOnly(t("Quit Bexo"), kFooterFont), parent)
    {
        setFixedHeight(48);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    QPainterPath hitShape() const override { return SoftShape::capsule(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(SoftShape::capsule(bounds), SoftColors::color(C::paperCard, this));
        label().draw(painter, bounds, SoftColors::color(C::inkSoft, this));
    }
};

// One accent swatch: a 22-point disc; the chosen one ringed in ink and paper.
class AccentSwatch final : public PressScaleButton {
public:
    AccentSwatch(BexoAccent accent, bool selected, QWidget* parent)
        : PressScaleButton(SoftButtonLabel {}, parent)
        , accent_(accent)
        , selected_(selected)
    {
        setFixedSize(32, 32);
        setAccessibleName(q(accentTitle(accent)));
        setCursor(Qt::PointingHandCursor);
    }
    BexoAccent accent() const { return accent_; }
    bool selected() const { return selected_; }

protected:
    QPainterPath hitShape() const override { return SoftShape::circle(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = bounds.center();
        const auto disc = [&](qreal diameter) {
            return QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
        };
        painter.setPen(Qt::NoPen);
        painter.setBrush(SoftColors::fromHex(SettingsRowContent::swatchColor(accent_)));
        painter.drawEllipse(disc(22));
        if (!selected_) return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(SoftColors::color(C::ink, this), 1.5));
        painter.drawEllipse(disc(30 - 1.5));
        painter.setPen(QPen(SoftColors::color(C::paper, this), 2));
        painter.drawEllipse(disc(26 - 2));
    }

private:
    BexoAccent accent_;
    bool selected_;
};

// The card of the accent and menu-bar rows: a title, room, the control.
QWidget* titledCard(const QString& title, QWidget* control, QWidget* parent)
{
    auto* card = new SettingsCard(parent);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(8);
    auto* label = new SoftLabel(title, { kTitleFont, C::ink, 2 }, card);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A short title keeps its one line, a long one up to 135 points (a good
    // share of the card) and its longest word; the control gives way first.
    const QFontMetricsF metrics(SoftTypeface::font(kTitleFont));
    qreal longest = 0;
    for (const QString& word : title.split(' ', Qt::SkipEmptyParts))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    const qreal room = std::max(longest, std::min(metrics.horizontalAdvance(title), 135.0));
    label->setMinimumWidth(int(std::ceil(room)) + 1);
    row->addWidget(label, 1, Qt::AlignVCenter);
    row->addSpacing(8);
    control->setParent(card);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return card;
}

// Ends the recording of a shortcut row when the row is hidden.
class RecordingEndsOnHide final : public QObject {
public:
    RecordingEndsOnHide(ShortcutRowView* row, ShortcutRecorder* recorder)
        : QObject(row)
        , row_(row)
        , recorder_(recorder)
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && recorder_ && recorder_->recording() == row_->action())
            recorder_->endRecording();
        return false;
    }

private:
    ShortcutRowView* row_;
    ShortcutRecorder* recorder_;
};

} // namespace

SettingsRowBuilder::SettingsRowBuilder(Context context)
    : context_(std::move(context))
{
}

QWidget* SettingsRowBuilder::settingsRowView(SettingsRowID row, QWidget* parent)
{
    const bool hasWarning = context_.login.warning && context_.login.warning().has_value();
    if (SettingsRowContent::drawsNothing(row, hasWarning)) return nullptr;
    const Delegates& d = context_.delegates;
    switch (row) {
    case R::openAtLogin:
    case R::showBexo:
    case R::confirmOnRelease:
    case R::autostartTimers:
    case R::floatingPill:
    case R::notchTimesUp:
    case R::pullSound:
    case R::pullHaptics:
    case R::breakScreen:
        return toggleRow(row, parent);
    case R::notifications: {
        NotificationsTile::Input input;
        input.status = context_.model->notifications().status();
        input.enabled = context_.model->notificationsEnabled.get();
        input.accent = SoftColors::accent(context_.model->accent.get());
        return new NotificationsTile(input, context_.activateNotifications, context_.openNotificationSettings, parent);
    }
    case R::waterReminder:
        return d.waterReminderRow ? d.waterReminderRow(parent) : nullptr;
    case R::eyesReminder:
        return d.eyesReminderRow ? d.eyesReminderRow(parent) : nullptr;
    case R::presets:
        return d.presetsRow ? d.presetsRow(parent) : nullptr;
    case R::resetPresets:
        return resetPresetsRow(parent);
    case R::alarmVolume:
        return volumeRow(parent);
    case R::alarmAutoStop:
    case R::alarmSound:
        return menuRow(row, parent);
    case R::focusSound: {
        QVBoxLayout* column = nullptr;
        QWidget* holder = vbox(parent, 2, &column);
        FocusSoundRow::Hooks hooks;
        hooks.toggleMenu = [this] {
            if (context_.state) SettingsMenus::toggleFocusMenu(*context_.state);
            if (context_.rebuild) context_.rebuild();
        };
        hooks.pillMoved = [this](QWidget* pill) {
            if (context_.menuMoved) context_.menuMoved("focusPill", pill);
        };
        hooks.requestFocus = context_.model->requestFocusAccess;
        hooks.openFocusSettings = context_.openNotificationSettings;
        hooks.rebuild = context_.rebuild;
        column->addWidget(new FocusSoundRow(context_.model, std::move(hooks), holder));
        return holder;
    }
    case R::shortcutOpen:
    case R::shortcutToggle:
    case R::shortcutStop:
    case R::shortcutPomodoro:
    case R::shortcutKeepAwake:
        return shortcutRow(row, parent);
    case R::keepAwakeOption1:
    case R::keepAwakeOption2:
        return keepAwakeRow(row, parent);
    case R::bar:
        return barRow(parent);
    case R::runningPlace:
        return new RunningTimerPlaceRow(context_.model, parent);
    case R::accent:
        return accentRow(parent);
    case R::loginWarning:
        return loginWarningRow(parent);
    case R::quit:
        return footer(parent);
    case R::workLength:
    case R::breakLength:
    case R::longLength:
    case R::rounds:
    case R::autoStart:
        return nullptr;
    }
    return nullptr;
}

Binding<bool> SettingsRowBuilder::toggleBinding(SettingsRowID row)
{
    const auto& m = context_.model;
    switch (row) {
    case R::openAtLogin: {
        // Reads the published value; a write asks the login item store.
        const LoginRowSource login = context_.login;
        return { [login] { return login.isEnabled && login.isEnabled(); },
            [login](bool on) {
                if (login.setEnabled) login.setEnabled(on);
            } };
    }
    case R::showBexo:
        return fieldBinding(m, &TimerModel::showBexo);
    case R::confirmOnRelease:
        return fieldBinding(m, &TimerModel::confirmOnRelease);
    case R::autostartTimers:
        return fieldBinding(m, &TimerModel::autostartTimers);
    case R::floatingPill:
        return fieldBinding(m, &TimerModel::floatingPill);
    case R::notchTimesUp:
        return fieldBinding(m, &TimerModel::notchTimesUp);
    case R::pullSound:
        return fieldBinding(m, &TimerModel::pullSound);
    case R::pullHaptics:
        return fieldBinding(m, &TimerModel::pullHaptics);
    case R::breakScreen:
        return fieldBinding(m, &TimerModel::breakScreen);
    default:
        return { [] { return false; }, [](bool) {} };
    }
}

QWidget* SettingsRowBuilder::toggleRow(SettingsRowID row, QWidget* parent)
{
    const SettingsRowSpec spec = SettingsRowContent::spec(row);
    SettingsHaptics* haptics = context_.haptics;
    auto* tile = new ToggleTile(
        t(spec.title), toggleBinding(row), SoftColors::accent(context_.model->accent.get()),
        [haptics](const Binding<bool>& binding, bool value) {
            if (haptics)
                haptics->commitToggle(binding, value);
            else
                binding.set(value);
        },
        parent);
    // The tooltip and the spoken label keep the row's own wording.
    tile->setToolTip(q(settingsRowText(spec.help)));
    tile->setAccessibleName(q(spec.title));
    tile->refresh();
    return tile;
}

QWidget* SettingsRowBuilder::loginWarningRow(QWidget* parent)
{
    const std::string warning = context_.login.warning ? context_.login.warning().value_or("") : "";
    auto* button = new PlainTextButton(
        q(warning), kNoteFont, SoftColors::accent(context_.model->accent.get()), Qt::AlignLeft, 0, 1, parent);
    button->setMinimumHeight(28);
    button->setObjectName("loginWarning");
    QObject::connect(button, &QAbstractButton::clicked, button, [open = context_.openLoginSettings] {
        if (open) open();
    });
    return button;
}

QWidget* SettingsRowBuilder::resetPresetsRow(QWidget* parent)
{
    auto* button = new PlainTextButton(t("Reset to defaults"), kValueFont, C::inkSoft, Qt::AlignLeft, 2, 0.8, parent);
    button->setAccessibleName(t("Reset to defaults"));
    std::weak_ptr<TimerModel> weak = context_.model;
    QObject::connect(button, &QAbstractButton::clicked, button, [weak, rebuild = context_.rebuild] {
        if (const auto m = weak.lock()) m->presets().reset();
        if (rebuild) rebuild();
    });
    return button;
}

QWidget* SettingsRowBuilder::volumeRow(QWidget* parent)
{
    QHBoxLayout* row = nullptr;
    QWidget* holder = hbox(parent, 8, &row);
    const double volume = context_.alarmVolume ? *context_.alarmVolume
        : context_.model->sound()              ? context_.model->sound()->volume()
                                               : 0.48;
    auto* figure
        = new SoftLabel(q(VolumeSlider::figure(volume)), { kValueFont, C::ink, 1, true, 1, Qt::AlignRight }, holder);
    figure->setFixedWidth(44);
    auto steps = std::make_shared<VolumeSteps>(volume);
    const auto spoken = [holder](double v) {
        holder->setAccessibleName(q(settingsRowText("Alarm volume")));
        KitAccessibility::setValue(holder, q(VolumeSlider::spoken(v)));
    };
    double* state = context_.alarmVolume;
    SettingsHaptics* haptics = context_.haptics;
    std::weak_ptr<TimerModel> weak = context_.model;
    auto* slider = new AlarmVolumeSlider(
        volume, SoftColors::accent(context_.model->accent.get()),
        [state, figure, steps, haptics, spoken](double v) {
            if (state) *state = v;
            figure->setText(q(VolumeSlider::figure(v)));
            spoken(v);
            for (int i = steps->noteVolumeStep(v); i > 0; --i)
                if (haptics) haptics->settingsHaptic(HapticPattern::levelChange, 0);
        },
        [state, figure, weak, spoken](double v) {
            const auto m = weak.lock();
            if (!m) return;
            const double stored = SoundSettings::commitVolume(v, m->sound(), m->defaults());
            if (state) *state = stored;
            figure->setText(q(VolumeSlider::figure(stored)));
            spoken(stored);
        },
        holder);
    row->addWidget(slider, 1, Qt::AlignVCenter);
    row->addWidget(figure, 0, Qt::AlignVCenter);
    spoken(volume);
    return holder;
}

std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::alarmChoices()
{
    std::vector<Choice> choices;
    const BexoDoneSound current = DoneSounds::current(context_.model->defaults());
    for (const BexoDoneSound sound : SettingsRowContent::alarmChoices)
        choices.push_back({ DoneSounds::menuTitle(sound), sound == current, [this, sound] {
                               if (context_.haptics && context_.state)
                                   MainSettingsActions::selectSound(
                                       *context_.model, sound, *context_.haptics, *context_.state);
                               if (context_.rebuild) context_.rebuild();
                           } });
    return choices;
}

std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::stopChoices()
{
    std::vector<Choice> choices;
    const int current
        = context_.alarmAutoStop ? *context_.alarmAutoStop : SoundSettings::storedAutoStop(context_.model->defaults());
    for (const int seconds : SoundSettings::menuStopChoices)
        choices.push_back({ SoundSettings::autoStopTitle(seconds), seconds == current, [this, seconds] {
                               const int old = context_.alarmAutoStop
                                   ? *context_.alarmAutoStop
                                   : SoundSettings::storedAutoStop(context_.model->defaults());
                               if (context_.haptics) {
                                   const int now = SoundSettings::chooseStopAfter(seconds, old, true,
                                       context_.model->defaults(), context_.model->sound(), *context_.haptics);
                                   if (context_.alarmAutoStop) *context_.alarmAutoStop = now;
                               }
                               if (context_.state) context_.state->closeMenus();
                               if (context_.rebuild) context_.rebuild();
                           } });
    return choices;
}

std::vector<SettingsRowBuilder::Choice> SettingsRowBuilder::focusChoices()
{
    std::vector<Choice> choices;
    const FocusSound current = context_.model->focusSound.get();
    for (const FocusSound sound : { FocusSound::ring, FocusSound::playOnce, FocusSound::silent })
        choices.push_back({ title(sound), sound == current, [this, sound] {
                               std::weak_ptr<TimerModel> weak = context_.model;
                               if (context_.haptics)
                                   SoundSettings::chooseFocusSound(
                                       sound, context_.model->focusSound.get(),
                                       [weak](FocusSound picked) {
                                           if (const auto m = weak.lock()) m->focusSound = picked;
                                       },
                                       *context_.haptics);
                               if (context_.state) context_.state->closeMenus();
                               if (context_.rebuild) context_.rebuild();
                           } });
    return choices;
}

namespace {

std::vector<SettingsMenuChoice> panelChoices(const std::vector<SettingsRowBuilder::Choice>& choices)
{
    std::vector<SettingsMenuChoice> items;
    for (const auto& choice : choices) items.push_back({ q(choice.title), choice.current, choice.pick });
    return items;
}

} // namespace

QWidget* SettingsRowBuilder::menuRow(SettingsRowID row, QWidget* parent)
{
    const bool stop = row == R::alarmAutoStop;
    QVBoxLayout* column = nullptr;
    QWidget* holder = vbox(parent, stop ? 2 : 0, &column);
    const SettingsRowSpec spec = SettingsRowContent::spec(row);

    std::string current;
    if (stop) {
        const int seconds = context_.alarmAutoStop ? *context_.alarmAutoStop
                                                   : SoundSettings::storedAutoStop(context_.model->defaults());
        current = SoundSettings::autoStopTitle(seconds);
    } else {
        current = DoneSounds::menuTitle(DoneSounds::current(context_.model->defaults()));
    }
    auto* button = new SettingsChoiceButton(q(current));
    button->setAccessibleName(t(spec.title));
    if (stop) KitAccessibility::setValue(button, q(current));
    button->setObjectName(stop ? "stopMenuButton" : "alarmMenuButton");
    QObject::connect(button, &QAbstractButton::clicked, button, [this, stop] {
        if (context_.state) {
            if (stop)
                SettingsMenus::toggleStopMenu(*context_.state);
            else
                SettingsMenus::toggleAlarmMenu(*context_.state);
        }
        if (context_.rebuild) context_.rebuild();
    });

    QHBoxLayout* line = nullptr;
    QWidget* lineHolder = hbox(holder, 8, &line);
    auto* title
        = new SoftLabel(t(spec.title), { kTitleFont, C::ink, stop ? 2 : 1, !stop, stop ? 0.85 : 1 }, lineHolder);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    line->addWidget(title, 1, Qt::AlignVCenter);
    if (!stop) line->addSpacing(8);
    button->setParent(lineHolder);
    line->addWidget(button, 0, Qt::AlignVCenter);
    column->addWidget(lineHolder);
    if (stop) column->addWidget(new SoftLabel(t(spec.help), { kNoteFont, C::inkSoft }, holder));

    const bool open = context_.state && (stop ? context_.state->stopMenu : context_.state->alarmMenu);
    if (open) {
        const QRect stored
            = context_.frames ? (stop ? context_.frames->stopMenu : context_.frames->alarmMenu) : QRect();
        auto* copy
            = new SettingsMenuCopy(stop ? "stopMenu" : "alarmMenu", panelChoices(stop ? stopChoices() : alarmChoices()),
                !SettingsMenus::copyShows(stored.width()), context_.menuMoved, holder);
        column->addWidget(copy);
    }
    return holder;
}

QWidget* SettingsRowBuilder::accentRow(QWidget* parent)
{
    QHBoxLayout* row = nullptr;
    auto* swatches = hbox(nullptr, 4, &row);
    const BexoAccent current = context_.model->accent.get();
    std::weak_ptr<TimerModel> weak = context_.model;
    for (const BexoAccent accent : SettingsRowContent::accentOrder) {
        auto* swatch = new AccentSwatch(accent, accent == current, swatches);
        QObject::connect(swatch, &QAbstractButton::clicked, swatch, [weak, accent, rebuild = context_.rebuild] {
            if (const auto m = weak.lock()) m->accent = accent;
            if (rebuild) rebuild();
        });
        row->addWidget(swatch);
    }
    return titledCard(t("Accent color"), swatches, parent);
}

QWidget* SettingsRowBuilder::barRow(QWidget* parent)
{
    return titledCard(t("Panel"), new BarControl(context_.model), parent);
}

QWidget* SettingsRowBuilder::footer(QWidget* parent)
{
    QVBoxLayout* column = nullptr;
    QWidget* holder = vbox(parent, 8, &column);
    if (context_.delegates.aboutEntry)
        if (QWidget* about = context_.delegates.aboutEntry(holder)) column->addWidget(about);
    QVBoxLayout* buttons = nullptr;
    QWidget* pair = vbox(holder, 0, &buttons);

    auto* replay = new PlainTextButton(t("Replay intro"), kFooterFont, C::inkSoft, Qt::AlignCenter, 1, 1, pair);
    replay->setFixedHeight(48);
    replay->setObjectName("replayIntro");
    const bool blocked = context_.model->introReplayBlocked();
    replay->setEnabled(!blocked);
    if (blocked) {
        // Drawn at 40 % while some timer is finished or ringing.
        QColor faint = SoftColors::color(C::inkSoft, replay);
        faint.setAlphaF(0.4f);
        replay->label()->setColor(faint);
    }
    QObject::connect(replay, &QAbstractButton::clicked, replay, [replayIntro = context_.replayIntro] {
        if (replayIntro) replayIntro();
    });
    buttons->addWidget(replay);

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

QWidget* SettingsRowBuilder::shortcutRow(SettingsRowID row, QWidget* parent)
{
    const auto action = SettingsRowContent::shortcutAction(row);
    if (!action || !context_.hotkeys || !context_.recorder) return nullptr;
    return new ShortcutRowView(*action, context_.model, *context_.hotkeys, *context_.recorder, parent);
}

QWidget* SettingsRowBuilder::keepAwakeRow(SettingsRowID row, QWidget* parent)
{
    if (!context_.delegates.keepAwakeMinutesRow) return nullptr;
    const SettingsRowSpec spec = SettingsRowContent::spec(row);
    const bool first = SettingsRowContent::keepAwakeOption(row) == 1;
    return context_.delegates.keepAwakeMinutesRow(spec.title,
        intBinding(context_.model, first ? &TimerModel::keepAwakeOption1Minutes : &TimerModel::keepAwakeOption2Minutes),
        parent);
}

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
        return settingsShortcutTile(band.rows, parent);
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
    for (const SettingsRowID row : rows)
        if (QWidget* view = settingsRowView(row, tile)) column->addWidget(view);
    return tile;
}

QWidget* SettingsRowBuilder::settingsPomodoroTile(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    auto* tile = new SettingsCard(parent);
    tile->setObjectName("pomodoroTile");
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    PhaseWellView::Hooks hooks { context_.haptics, context_.editingPhase, context_.rebuild };
    const auto& m = context_.model;
    struct Well {
        const char* title;
        ModelField<int> TimerModel::*field;
        WellRange range;
        const char* unit;
    };
    const Well wells[] = {
        { shownText("Focus"), &TimerModel::workMinutes, { 1, 120 }, shownText("min") },
        { shownText("Break"), &TimerModel::breakMinutes, { 1, 60 }, shownText("min") },
        { shownText("Long break"), &TimerModel::longBreakMinutes, { 1, 60 }, shownText("min") },
        { shownText("Focus blocks"), &TimerModel::pomodoroRounds, { 1, 8 }, shownText("focus blocks") },
    };
    QVBoxLayout* block = nullptr;
    QWidget* blockHolder = vbox(tile, 6, &block);
    for (int line = 0; line < 2; ++line) {
        QHBoxLayout* pair = nullptr;
        QWidget* lineHolder = hbox(blockHolder, 6, &pair);
        pair->addStretch(1);
        for (int i = line * 2; i < line * 2 + 2; ++i) {
            const Well& well = wells[i];
            pair->addWidget(new PhaseWellView(well.title, intBinding(m, well.field), well.range, well.unit,
                well.field == &TimerModel::pomodoroRounds, hooks, lineHolder));
        }
        pair->addStretch(1);
        block->addWidget(lineHolder);
    }
    column->addWidget(blockHolder);
    const auto has = [&rows](SettingsRowID row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    if (has(R::autoStart) || has(R::rounds) || has(R::workLength)) {
        QVBoxLayout* extras = nullptr;
        QWidget* extrasHolder = vbox(tile, 8, &extras);
        extras->addWidget(new BexoTalksRow(m, context_.haptics, extrasHolder));
        extras->addWidget(new PomodoroAutoStartRow(m, context_.haptics, extrasHolder));
        column->addWidget(extrasHolder);
    }
    return tile;
}

QWidget* SettingsRowBuilder::settingsShortcutTile(const std::vector<SettingsRowID>& rows, QWidget* parent)
{
    auto* tile = new SettingsCard(parent);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    std::vector<QWidget*> views;
    for (const SettingsRowID row : rows)
        if (QWidget* view = settingsRowView(row, tile)) {
            // A row that leaves the screen ends its recording.
            if (auto* shortcut = qobject_cast<ShortcutRowView*>(view))
                view->installEventFilter(new RecordingEndsOnHide(shortcut, context_.recorder));
            views.push_back(view);
        }
    for (std::size_t i = 0; i < views.size(); ++i) {
        column->addWidget(views[i]);
        if (i + 1 < views.size()) {
            auto* hairline = new SettingsHairline(C::ink, 0.12, tile);
            column->addWidget(hairline);
        }
    }
    return tile;
}

} // namespace bexo
