/*
 * Builds the main settings column once, in the constructor. inputOf gathers the model's values,
 * the stored preferences and the hooks into one input, MainSettingsContent::rows picks the
 * optional rows from it, and the add functions append their sections to the page's layout in call
 * order. Controls read and write through bindings or through lambdas that capture the page, and
 * those with changing state leave a closure in refreshers_. refresh() runs these closures, so
 * values update in place, but a row can appear or vanish only with a newly built page. Any hook
 * may be empty and is tested before it is called.
 */
#include "ui/settings/MainSettingsPage.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QVBoxLayout>

#include "app/alerts/DoneSound.h"
#include "app/model/TimerModel.h"
#include "app/settings/StoredSettings.h"
#include "app/settings/NotificationSwitch.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/SyncSetup.h"
#include "core/text/TextLookup.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/LinkRow.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/controls/StepChip.h"
#include "ui/controls/ToggleRow.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"
#include "ui/settings/ModelBindings.h"
#include "ui/settings/WarningRow.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

// Passes the English wording itself to the lookup. fromStdString reads UTF-8, which the curly
// apostrophes in some of these texts need.
QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// Used for the dividers of every section but Pomodoro, whose one divider follows the chips and
// gets 0.
constexpr qreal kDividerInset = 36;

// Accepts a stored number only when it is one of the choices the caller lists; otherwise the
// fallback is returned and nothing is written back. With the choices 15, 20 and 30 and a fallback
// of 20, a stored 30 stays 30, while a stored 25 reads as 20. A key with no value takes the same
// fallback through prefs.integer.
int storedChoice(const Preferences& prefs, std::string_view key, std::initializer_list<int> choices, int fallback)
{
    const int stored = int(prefs.integer(key, fallback));
    return std::find(choices.begin(), choices.end(), stored) != choices.end() ? stored : fallback;
}

// The outlined Quit pill: "Quit Bexo" with its key hint beside it.
class QuitButton final : public PillStyleButton {
public:
    // The base button gets an empty label because paintButton draws the title and the hint itself,
    // in two colours.
    explicit QuitButton(QWidget* parent)
        : PillStyleButton(ButtonLabel::textOnly({}, DesignTokens::Fonts::button(13)), PillLook::outline, parent)
    {
        setFaceHeight(34);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // With an empty label there is no text to name the button for a screen reader, so the name
        // is given here.
        setAccessibleName(t("Quit Bexo"));
        // A button's shortcut triggers its click, so Ctrl+Q takes the same path as the mouse,
        // through the connection made in addQuit.
        setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

protected:
    void paintButton(QPainter& painter) override
    {
        // The pill goes first, so that the two texts land on top of it.
        PillStyleButton::paintButton(painter);
        const QFont font = Typefaces::font(DesignTokens::Fonts::button(13));
        const QFontMetricsF metrics(font);
        const QString title = t("Quit Bexo");
        const QString hint = QString::fromUtf8(MainSettingsContent::quitHint);
        const qreal gap = 6;
        // Title, gap and hint are centred as one group. With a title 60 wide, a hint 40 wide and
        // the gap of 6, the total is 106; around a centre of 150 the title starts at 97 and the
        // hint at 163.
        const qreal total = metrics.horizontalAdvance(title) + gap + metrics.horizontalAdvance(hint);
        const QRectF face = faceRect();
        qreal x = face.center().x() - total / 2;
        painter.setFont(font);
        painter.setPen(ThemeColors::color(C::ink, this));
        // drawText clips to its rectangle by default; the extra 1 in the width leaves room for a
        // fractional advance.
        painter.drawText(QRectF(x, face.top(), metrics.horizontalAdvance(title) + 1, face.height()),
            Qt::AlignLeft | Qt::AlignVCenter, title);
        x += metrics.horizontalAdvance(title) + gap;
        painter.setPen(ThemeColors::color(C::inkSoft, this));
        painter.drawText(QRectF(x, face.top(), metrics.horizontalAdvance(hint) + 1, face.height()),
            Qt::AlignLeft | Qt::AlignVCenter, hint);
    }
};

} // namespace

// Static and read-only, so the same snapshot can be taken without a page. The result holds the
// values of this moment and does not follow the model afterwards.
MainSettingsInput MainSettingsPage::inputOf(const TimerModel& model, const Hooks& hooks)
{
    MainSettingsInput input;
    if (hooks.login.warning) input.loginWarning = hooks.login.warning();
    input.screenHasNotch = hooks.screenHasNotch;
    input.pillOnNotch = model.settings().pillOnNotch.get();
    input.showBexo = model.settings().showBexo.get();
    input.ropeEnabled = model.settings().ropeEnabled.get();
    // Sync counts as on when the model has a link. The location further down comes from the
    // running setup instead, so one can be present without the other.
    input.syncOn = model.cloudSyncLink() != nullptr;
    input.hapticDevice = hooks.hapticDevice;
    input.companionTimer = hooks.companionTimer;
    input.introReplayBlocked = model.onboarding().introReplayBlocked();
    input.alarmVolume = hooks.alarmVolume;
    for (const TimerPreset& preset : model.presets().presets.get()) input.presetSeconds.push_back(preset.seconds);
    const Preferences& prefs = model.defaults();
    input.waterOn = prefs.boolean(SettingsKeys::waterReminder);
    // The minutes are read even while the reminder is off, and a length outside the list falls
    // back to 60 here and to 20 for the eyes reminder.
    input.waterMinutes = storedChoice(prefs, SettingsKeys::waterReminderMinutes, { 30, 45, 60, 90 }, 60);
    input.eyesOn = prefs.boolean(SettingsKeys::eyesReminder);
    input.eyesMinutes = storedChoice(prefs, SettingsKeys::eyesReminderMinutes, { 15, 20, 30 }, 20);
    if (hooks.openHotkey) input.openHotkey = hooks.openHotkey();
    // Without a running setup the location keeps the value it has in a fresh input.
    if (const SyncSetup* setup = SyncSetup::running()) input.syncLocation = setup->storedLocation();
    return input;
}

MainSettingsPage::MainSettingsPage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
{
    // The add functions reach this column through layout(), so it has to be installed before the
    // first of them runs.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Reads the members, not the parameters: both parameters were moved from in the initializer
    // list, and the model pointer among them is null by now.
    const MainSettingsInput input = inputOf(*model_, hooks_);
    const MainSettingsRows rows = MainSettingsContent::rows(input);
    if (rows.loginWarning) {
        // The login item's message, shown as it stands.
        QWidget* warning = hooks_.loginWarningRow ? hooks_.loginWarningRow(this) : nullptr;
        // A missing hook and a hook that returns null both end in the plain row. That row
        // dereferences the message, so rows.loginWarning may be true only when the input holds
        // one.
        column->addWidget(warning ? warning : new WarningRow(q(*input.loginWarning), nullptr, this));
    }
    // The order of these calls is the order on the page. addMore takes the input instead of the
    // rows, because it asks linkRows for its own list.
    addPomodoro();
    addTimesUp(rows);
    addBexo(rows);
    addTray(rows);
    addGeneral(rows);
    addMore(input);
    addQuit();
}

// The closures hold plain pointers to child widgets of the page, which live as long as the page
// does. Link rows and the login warning register no closure, so their texts stay as they were
// built.
void MainSettingsPage::refresh()
{
    for (const auto& refresher : refreshers_) refresher();
}

void MainSettingsPage::addPomodoro()
{
    auto* section = new SectionBox(t("Pomodoro"), std::nullopt, this);
    auto* chips = new QWidget(section);
    auto* row = new QHBoxLayout(chips);
    row->setContentsMargins(0, 10, 0, 2);
    row->setSpacing(6);
    struct Chip {
        const char* title;
        TextInContext caption; // in the well's width: Spanish says "Largo" for the long break
        // A pointer to member lets one loop bind four different settings through intBinding.
        ModelField<int> AppSettings::*field;
        StepRange range;
        DesignTokens::Swatch fill;
    };
    const Chip list[] = {
        { shownText("Focus minutes"), { {}, shownText("Focus") }, &AppSettings::workMinutes, { 1, 120 }, C::coralWash },
        { shownText("Break minutes"), { {}, shownText("Break") }, &AppSettings::breakMinutes, { 1, 60 }, C::mint },
        { shownText("Long break minutes"), inContext("pomodoro well", "Long break"), &AppSettings::longBreakMinutes, { 1, 60 },
            C::dusk },
        { shownText("Focus blocks"), { {}, shownText("Focus blocks") }, &AppSettings::pomodoroRounds, { 1, 8 }, C::paperCard },
    };
    for (const Chip& each : list) {
        auto* chip
            = new StepChip(t(each.title), q(localized(each.caption)), intBinding(model_, each.field), each.range, each.fill);
        // The same stretch of 1 for each chip shares the width evenly among the four.
        row->addWidget(chip, 1, Qt::AlignTop);
        // The pointer is captured by value, since it is local to the loop and the closure runs
        // long after the loop has ended.
        refreshers_.push_back([chip] { chip->update(); });
    }
    section->addRow(chips);
    section->addRow(new RowDivider(0));
    auto* autoStart = new ToggleRow(std::string("arrow.triangle.2.circlepath"), C::coralWash,
        t("Keep going on its own"), t("Breaks and focus rounds start by themselves."),
        fieldBinding(model_, &AppSettings::pomodoroAutoStart), false);
    refreshers_.push_back([autoStart] { autoStart->refresh(); });
    section->addRow(autoStart);
    layout()->addWidget(section);
}

void MainSettingsPage::addTimesUp(const MainSettingsRows& rows)
{
    auto* section = new SectionBox(t("When time’s up"), std::nullopt, this);
    std::vector<QString> sounds;
    // This one array sets both the order of the labels and the sound behind each index, so the two
    // cannot drift apart: index 2 is ring when it is clicked and when it is shown. The lambdas
    // copy the array because they outlive this function.
    const FinishSound order[] = { FinishSound::pulse, FinishSound::tug, FinishSound::ring, FinishSound::off };
    for (const FinishSound sound : order) sounds.push_back(q(DoneSounds::menuTitle(sound)));
    // Turns the stored sound back into its index. A sound that is not in the array gives no index,
    // and the picker is then handed an empty selection.
    const auto selected = [this, order] {
        const FinishSound current = DoneSounds::current(model_->defaults());
        for (std::size_t i = 0; i < std::size(order); ++i)
            if (order[i] == current) return std::optional<std::size_t>(i);
        return std::optional<std::size_t>();
    };
    auto* picker = new SegmentedControl(sounds, selected(), [this, order](std::size_t index) {
        // The page does not store the sound itself. The refresh that follows reads the stored one
        // again, so if the hook is missing or leaves the sound unchanged, the picker goes back to
        // the old segment.
        if (hooks_.selectSound) hooks_.selectSound(order[index]);
        refresh();
    });
    refreshers_.push_back([picker, selected] { picker->setSelection(selected()); });
    section->addRow(new ControlRow("bell", C::coralWash, t("Alarm sound"), std::nullopt, picker));
    section->addRow(new RowDivider(kDividerInset));
    // The volume text is made from the hook's number while the page is built; refresh() does not
    // touch it.
    section->addRow(new LinkRow("speaker.wave.2", C::paperCard, t("Volume & Do Not Disturb"),
        q(MainSettingsContent::volumeValue(hooks_.alarmVolume)), [this] {
            if (hooks_.openSub) hooks_.openSub(SettingsSection::sound);
        }));
    section->addRow(new RowDivider(kDividerInset));

    std::weak_ptr<TimerModel> weak = model_;
    // The switch shows a mix of two things: the status reported by the model's notifications and
    // the app's own setting. If the model is gone it reads off.
    Binding<bool> notifications { [weak] {
                                     const auto m = weak.lock();
                                     return m
                                         && MainSettingsContent::notificationsOn(
                                             m->notifications().status(), m->settings().notificationsEnabled.get());
                                 },
        [this, weak](bool) {
            const auto m = weak.lock();
            if (!m) return;
            if (NotificationSwitch::blocked(m->notifications().status())) {
                if (hooks_.openBexoNotificationSettings) hooks_.openBexoNotificationSettings();
            } else if (hooks_.activateNotifications) {
                hooks_.activateNotifications();
            }
        } };
    // The detail text is worked out once, from the status at build time and from whether the
    // desktop's settings can be opened. A later refresh reads the switch again but not this text.
    auto* notificationsRow = new ToggleRow(std::string("app.badge"), C::paperCard, t("Notifications"),
        q(MainSettingsContent::notificationsDetail(
            model_->notifications().status(), static_cast<bool>(hooks_.openBexoNotificationSettings))),
        notifications, false);
    refreshers_.push_back([notificationsRow] { notificationsRow->refresh(); });
    section->addRow(notificationsRow);
    section->addRow(new RowDivider(kDividerInset));
    auto* breakScreen = new ToggleRow(std::string("rectangle.inset.filled"), C::mint, t("Break screen"),
        t("Fills the screen when a break starts."), fieldBinding(model_, &AppSettings::breakScreen), false);
    refreshers_.push_back([breakScreen] { breakScreen->refresh(); });
    section->addRow(breakScreen);
    // The divider is added together with its row, so that leaving the row out leaves no stray line
    // behind.
    if (rows.timesUpInNotch) {
        section->addRow(new RowDivider(kDividerInset));
        auto* notch = new ToggleRow(std::string("macbook"), C::paperCard, t("Time’s up in the notch"),
            t("The notch opens for a few seconds instead of the break screen."),
            fieldBinding(model_, &AppSettings::notchTimesUp), false);
        refreshers_.push_back([notch] { notch->refresh(); });
        section->addRow(notch);
    }
    layout()->addWidget(section);
}

void MainSettingsPage::addBexo(const MainSettingsRows& rows)
{
    auto* section = new SectionBox(t("Bexo"), std::nullopt, this);
    auto* show = new ToggleRow(std::string("face.smiling"), C::dusk, t("Show Bexo"),
        t("Bexo joins you on break and time’s up screens."), fieldBinding(model_, &AppSettings::showBexo), false);
    refreshers_.push_back([show] { show->refresh(); });
    section->addRow(show);
    // Decided when the page was built. Flipping the switch above refreshes nothing here; this row
    // comes or goes with the next page.
    if (rows.bexoTalks) {
        section->addRow(new RowDivider(kDividerInset));
        auto* talks = new ToggleRow(std::string("text.bubble"), C::dusk, t("Bexo talks"),
            t("A short line from Bexo at each break."), fieldBinding(model_, &AppSettings::bexoTalks), false);
        refreshers_.push_back([talks] { talks->refresh(); });
        section->addRow(talks);
    }
    layout()->addWidget(section);
}

void MainSettingsPage::addTray(const MainSettingsRows& rows)
{
    auto* section = new SectionBox(t("Panel"), std::nullopt, this);
    // Any display other than the icon maps to the second segment, so the picker always has a
    // selection.
    const auto display = [this] {
        return std::optional<std::size_t>(model_->settings().trayDisplay.get() == TrayDisplay::icon ? 0 : 1);
    };
    auto* bar = new SegmentedControl({ t("Icon"), t("Time left") }, display(), [this](std::size_t index) {
        // Must mirror the lambda above: 0 is the icon and 1 the time left. If one changes without
        // the other, a click would select the wrong segment on the refresh.
        model_->settings().trayDisplay = index == 0 ? TrayDisplay::icon : TrayDisplay::timer;
        refresh();
    });
    refreshers_.push_back([bar, display] { bar->setSelection(display()); });
    section->addRow(new ControlRow("menubar.rectangle", C::paperCard, t("Show in the panel"), std::nullopt, bar));
    section->addRow(new RowDivider(kDividerInset));
    if (rows.runningTimerShowsIn) {
        // The flag is true for the second segment, "Floating pill", and false for "Notch"; the
        // setter below uses the same mapping.
        const auto place = [this] { return std::optional<std::size_t>(model_->settings().pillOnNotch.get() ? 1 : 0); };
        auto* picker = new SegmentedControl({ t("Notch"), t("Floating pill") }, place(), [this](std::size_t index) {
            model_->settings().pillOnNotch = index == 1;
            refresh();
        });
        refreshers_.push_back([picker, place] { picker->setSelection(place()); });
        section->addRow(new ControlRow("capsule", C::paperCard, t("Running timer shows in"),
            t("The notch, or a small pill you can drag anywhere."), picker));
    }
    if (rows.floatingTimer) {
        auto* pill = new ToggleRow(std::string("capsule"), C::paperCard, t("Floating timer"),
            t("A small pill above your windows. Drag it anywhere."), fieldBinding(model_, &AppSettings::floatingPill),
            false);
        refreshers_.push_back([pill] { pill->refresh(); });
        section->addRow(pill);
    }
    section->addRow(new RowDivider(kDividerInset));
    auto* rope = new ToggleRow(std::string("arrow.down.to.line"), C::paperCard, t("Rope"),
        t("Pull the panel icon down to set a timer."), fieldBinding(model_, &AppSettings::ropeEnabled), false);
    refreshers_.push_back([rope] { rope->refresh(); });
    section->addRow(rope);
    if (rows.askBeforeStarting) {
        section->addRow(new RowDivider(kDividerInset));
        auto* ask = new ToggleRow(std::string("hand.raised"), C::paperCard, t("Ask before starting"),
            t("After a pull, confirm the time before it starts."), fieldBinding(model_, &AppSettings::confirmOnRelease),
            false);
        refreshers_.push_back([ask] { ask->refresh(); });
        section->addRow(ask);
    }
    if (rows.ropeSound) {
        section->addRow(new RowDivider(kDividerInset));
        auto* sound = new ToggleRow(std::string("metronome"), C::paperCard, t("Rope sound"),
            t("A soft tick as you pull. The alarm is set above."), fieldBinding(model_, &AppSettings::pullSound),
            false);
        refreshers_.push_back([sound] { sound->refresh(); });
        section->addRow(sound);
    }
    layout()->addWidget(section);
}

void MainSettingsPage::addGeneral(const MainSettingsRows& rows)
{
    auto* section = new SectionBox(t("General"), std::nullopt, this);
    // Haptics would be the section's first row, so its divider follows it instead of going before
    // it.
    if (rows.haptics) {
        auto* haptics = new ToggleRow(std::string("hand.tap"), C::paperCard, t("Haptics"),
            t("Small taps you feel as you turn dials and pull the rope."),
            fieldBinding(model_, &AppSettings::pullHaptics), false);
        refreshers_.push_back([haptics] { haptics->refresh(); });
        section->addRow(haptics);
        section->addRow(new RowDivider(kDividerInset));
    }
    // The binding works on its own copy of the login functions and so does not depend on the page.
    const LoginRowSource login = hooks_.login;
    auto* atLogin = new ToggleRow(std::string("power"), C::paperCard, t("Open at login"),
        t("Bexo is in the panel when your computer starts."),
        Binding<bool> { [login] { return login.isEnabled && login.isEnabled(); },
            [login](bool value) {
                if (login.setEnabled) login.setEnabled(value);
            } },
        false);
    refreshers_.push_back([atLogin] { atLogin->refresh(); });
    section->addRow(atLogin);
    section->addRow(new RowDivider(kDividerInset));
    auto* typed = new ToggleRow(std::string("text.cursor"), C::paperCard, t("Start typed timers right away"),
        t("Typing or saying a time starts it without pressing Start."),
        fieldBinding(model_, &AppSettings::autostartTimers), false);
    refreshers_.push_back([typed] { typed->refresh(); });
    section->addRow(typed);
    if (rows.showRunningTimersIn) {
        section->addRow(new RowDivider(kDividerInset));
        // Any place other than the notch shows as the second segment, and the click handler writes
        // the same two values back by index.
        const auto place = [this] {
            return std::optional<std::size_t>(
                model_->settings().runningTimerPlace.get() == RunningTimerPlace::notch ? 0 : 1);
        };
        auto* picker = new SegmentedControl(
            { q(pickerTitle(RunningTimerPlace::notch)), q(pickerTitle(RunningTimerPlace::liveActivity)) }, place(),
            [this](std::size_t index) {
                model_->settings().runningTimerPlace
                    = index == 0 ? RunningTimerPlace::notch : RunningTimerPlace::liveActivity;
                refresh();
            });
        refreshers_.push_back([picker, place] { picker->setSelection(place()); });
        section->addRow(new ControlRow("iphone", C::paperCard, t("Show running timers in"),
            t("Synced timers show in one place: the notch, or your phone’s lock screen."), picker));
    }
    layout()->addWidget(section);
}

void MainSettingsPage::addMore(const MainSettingsInput& input)
{
    auto* section = new SectionBox(t("More"), std::nullopt, this);
    // Puts a divider before each link but the first, so seven links get six dividers whichever
    // links the list leaves out.
    bool first = true;
    for (const LinkSpec& link : MainSettingsContent::linkRows(input)) {
        if (!first) section->addRow(new RowDivider(kDividerInset));
        first = false;
        const std::optional<QString> value = link.value ? std::optional<QString>(q(*link.value)) : std::nullopt;
        // The action is copied into the closure, because the loop's link is gone by the time the
        // row is clicked.
        section->addRow(new LinkRow(link.icon, link.tint, q(link.title), value, [this, action = link.action] {
            // Five of the links open a sub-page through the one openSub hook, while about and the
            // intro have hooks of their own. There is no default case, so compilers can warn when
            // a new link is not handled; at run time it would do nothing.
            switch (action) {
            case SettingsLink::reminders:
                if (hooks_.openSub) hooks_.openSub(SettingsSection::reminders);
                break;
            case SettingsLink::timers:
                if (hooks_.openSub) hooks_.openSub(SettingsSection::timers);
                break;
            case SettingsLink::keepAwake:
                if (hooks_.openSub) hooks_.openSub(SettingsSection::keepAwake);
                break;
            case SettingsLink::shortcuts:
                if (hooks_.openSub) hooks_.openSub(SettingsSection::shortcuts);
                break;
            case SettingsLink::sync:
                if (hooks_.openSub) hooks_.openSub(SettingsSection::sync);
                break;
            case SettingsLink::about:
                if (hooks_.openAbout) hooks_.openAbout();
                break;
            case SettingsLink::replayIntro:
                if (hooks_.replayIntro) hooks_.replayIntro();
                break;
            }
        }));
    }
    layout()->addWidget(section);
}

void MainSettingsPage::addQuit()
{
    auto* quit = new QuitButton(this);
    connect(quit, &QAbstractButton::clicked, this, [this] {
        if (hooks_.quit) hooks_.quit();
    });
    // The holder adds a top margin of 4 to the column's spacing of 12, which puts the button 16
    // below the last section. Adding the button to the holder's layout also moves it from the page
    // to the holder as its parent.
    auto* holder = new QWidget(this);
    auto* box = new QVBoxLayout(holder);
    box->setContentsMargins(0, 4, 0, 0);
    box->addWidget(quit);
    layout()->addWidget(holder);
}

} // namespace bexo
