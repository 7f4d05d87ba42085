/*
 * Builds settings rows through SettingsRowBuilder, clicks them, and reads back stored keys, page
 * state and callback counts. Every test makes its own BuilderRig, whose lambdas count or record
 * requests instead of redrawing, changing login items or quitting. Since a rebuild is just a
 * number here, a test usually asks for a row again to see it under changed state; inside a
 * settings band the builder swaps the affected row itself. Menus have two stages: with no measured
 * frame the copy under the row is the menu, and once a frame is known the copy only keeps the room
 * while SettingsMenuLayer draws the menu at that frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>

#include "QtTestApplication.h"
#include "app/alerts/DoneSound.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/services/AppNotificationCenter.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsRows.h"
#include "app/settings/SettingsRowTexts.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/TileSwitch.h"
#include "ui/settings/PhaseWell.h"
#include "ui/settings/PlaceControls.h"
#include "ui/settings/SettingsDropDown.h"
#include "ui/settings/SettingsMenuLayer.h"
#include "ui/settings/SettingsRowBuilder.h"
#include "ui/settings/SettingsTiles.h"
#include "ui/testkit/ShotModel.h"
#include "support/SpokenValue.h"

using bexo::testing::spokenValue;
using namespace bexo;

namespace {

// Brings up the shared application before anything else in a rig and fixes the language to
// English, because the tests compare titles and spoken values with English text.
struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
        TextTables::setCurrentLanguage(TextLanguage::english);
    }
};

// The row builder over a fresh shot model, with the page's state kept here.
struct BuilderRig {
    // Must stay the first member: members are constructed in declaration order, and the QWidget
    // below cannot be created before a QApplication exists.
    AppScope scope;
    ShotModel shot = ShotModel::make("settings.rows.test");
    PopoverState state;
    // Shared with the builder through the context, so what a test writes here is what the builder
    // reads when it next builds a row.
    std::shared_ptr<SettingsRowState> rowState = std::make_shared<SettingsRowState>();
    // These two references point into the object rowState holds, so rowState has to be declared
    // above them and must not be pointed at another object later.
    SettingsMenuFrames& frames = rowState->frames;
    int& autoStop = rowState->alarmAutoStop;
    int taps = 0;
    int rebuilds = 0;
    int menuRedraws = 0;
    int startupOpens = 0;
    int quits = 0;
    int replays = 0;
    bool login = false;
    std::vector<bool> loginWrites;
    std::optional<std::string> warning;
    // The last callable counts each haptic pattern played, which lets a test tell a pick that taps
    // from one that does not.
    SettingsHaptics haptics { [] { return true; }, nullptr, [this](HapticPattern) { ++taps; } };
    // Optional because its context is filled in the constructor body; it is empty until emplace()
    // runs there.
    std::optional<SettingsRowBuilder> builder;
    // Declared last and so destroyed first: the rows parented to it are deleted while the builder,
    // the state and the model still exist.
    QWidget host;

    BuilderRig()
    {
        // The lambdas below capture this, and the context holds the addresses of state and
        // haptics, so a rig has to stay where it was constructed.
        SettingsRowBuilder::Context context;
        context.model = shot.model;
        context.state = &state;
        context.haptics = &haptics;
        context.rowState = rowState;
        context.rebuild = [this] { ++rebuilds; };
        context.menusChanged = [this] { ++menuRedraws; };
        context.login.isEnabled = [this] { return login; };
        // Records the request and leaves login as it was, so a test can tell asking for a change
        // from the change itself.
        context.login.setEnabled = [this](bool on) { loginWrites.push_back(on); };
        context.login.warning = [this] { return warning; };
        context.openLoginSettings = [this] { ++startupOpens; };
        context.replayIntro = [this] { ++replays; };
        context.quit = [this] { ++quits; };
        builder.emplace(context);
    }
    // Asks the builder for the row anew on each call. Tests rely on this: they change the state,
    // call again, and inspect a widget built under the new state.
    QWidget* row(SettingsRowID id) { return builder->settingsRowView(id, &host); }
};

// Searches all descendants, not root itself, and returns the first match or null, so callers
// assert on the result before using it.
template <class T> T* findNamed(QWidget* root, const QString& name)
{
    for (T* child : root->findChildren<T*>())
        if (child->accessibleName() == name) return child;
    return nullptr;
}

} // namespace

TEST(SettingsRowBuilder, RowsThatDrawNothing)
{
    BuilderRig rig;
    // The five Pomodoro rows give null because their tile draws them, and the login warning gives
    // null because the rig's warning is still empty.
    for (const auto id : { SettingsRowID::workLength, SettingsRowID::breakLength, SettingsRowID::longLength,
             SettingsRowID::rounds, SettingsRowID::autoStart, SettingsRowID::loginWarning })
        EXPECT_EQ(rig.row(id), nullptr) << settingsRowId(id);
    // Shortcut rows need the hot keys; the reminder rows their pages.
    EXPECT_EQ(rig.row(SettingsRowID::shortcutOpen), nullptr);
    // A published warning is one text button, verbatim, that opens the
    // desktop's startup applications.
    rig.warning = "Couldn’t update Login Items.";
    // The warning is read through the context's lambda, so setting it on the rig is enough for the
    // same builder to return a widget this time.
    QWidget* warning = rig.row(SettingsRowID::loginWarning);
    ASSERT_TRUE(warning);
    auto* button = qobject_cast<QAbstractButton*>(warning);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibleName(), QString::fromUtf8("Couldn’t update Login Items."));
    button->click();
    EXPECT_EQ(rig.startupOpens, 1);
}

TEST(SettingsRowBuilder, ToggleTilesWriteTheirKeysAndSayOnOrOff)
{
    BuilderRig rig;
    struct Case {
        SettingsRowID row;
        std::string_view key;
    };
    const Case cases[] = {
        { SettingsRowID::showBexo, "vesk.pomodoro.showBexo" },
        { SettingsRowID::confirmOnRelease, "vesk.confirmOnRelease" },
        { SettingsRowID::autostartTimers, "vesk.autostartTimers" },
        { SettingsRowID::floatingPill, "vesk.pill.on" },
        { SettingsRowID::notchTimesUp, "vesk.notch.timesUp" },
        { SettingsRowID::pullSound, "vesk.pull.sound" },
        { SettingsRowID::pullHaptics, "vesk.pull.haptics" },
        { SettingsRowID::breakScreen, "vesk.breakScreen" },
    };
    for (const Case& c : cases) {
        auto* tile = qobject_cast<ToggleTile*>(rig.row(c.row));
        ASSERT_TRUE(tile) << settingsRowId(c.row);
        const SettingsRow& line = SettingsRows::of(c.row);
        EXPECT_EQ(tile->toolTip().toStdString(), line.help);
        EXPECT_EQ(tile->accessibleName().toStdString(), line.title);
        // The starting value is read from the switch, not assumed, so the loop works for settings
        // that start on as well as for those that start off.
        const bool before = tile->tileSwitch()->isOn();
        EXPECT_EQ(spokenValue(tile), QString(before ? "On" : "Off"));
        tile->click();
        // The fallback is the old value, so a missing write fails: if the switch was on and no key
        // was stored, this reads true where false is expected.
        EXPECT_EQ(rig.shot.suite->boolean(c.key, before), !before) << c.key;
        EXPECT_TRUE(rig.shot.suite->hasStoredValue(c.key)) << c.key;
        EXPECT_EQ(spokenValue(tile), QString(!before ? "On" : "Off"));
    }
    // "Open at login" asks the login item store and writes nothing itself.
    auto* login = qobject_cast<ToggleTile*>(rig.row(SettingsRowID::openAtLogin));
    ASSERT_TRUE(login);
    login->click();
    // The login lambda reports false, so one click asks for true, once. The recording lambda
    // changes nothing, which is why login is still false afterwards.
    EXPECT_EQ(rig.loginWrites, std::vector<bool> { true });
    EXPECT_FALSE(rig.login);
}

TEST(SettingsRowBuilder, VolumeRowShowsAndSpeaksWholePercent)
{
    BuilderRig rig;
    // The two volumes lie on either side of a half: 48.4 goes down to 48 and 48.6 up to 49.
    // Cutting off the decimals would give 48 for both.
    for (const auto& [volume, figure] : { std::pair { 0.484, "48%" }, std::pair { 0.486, "49%" } }) {
        rig.rowState->alarmVolume = volume;
        QWidget* row = rig.row(SettingsRowID::alarmVolume);
        ASSERT_TRUE(row);
        bool found = false;
        // The figure may be in any label of the row; the check does not depend on how the row is
        // laid out.
        for (KitLabel* label : row->findChildren<KitLabel*>()) found |= label->text() == figure;
        EXPECT_TRUE(found) << figure;
        EXPECT_EQ(row->accessibleName(), QString("Alarm volume"));
        // chopped(1) drops the percent sign, so "48%" is expected to be spoken as "48 percent".
        EXPECT_EQ(spokenValue(row), QString(figure).chopped(1) + " percent");
    }
}

TEST(SettingsRowBuilder, MenuRowsOpenOneMenuAndItsCopyGivesWayOnceMeasured)
{
    BuilderRig rig;
    // Set beforehand so that the click can be seen to clear it; the check below would otherwise
    // pass without any work being done.
    rig.state.keepMenu = true;
    QWidget* sound = rig.row(SettingsRowID::alarmSound);
    auto* button = sound->findChild<SettingsChoiceButton*>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(),
        QString::fromStdString(DoneSounds::menuTitle(DoneSounds::current(rig.shot.model->defaults()))));
    EXPECT_EQ(button->accessibleName(), QString("Alarm sound"));
    button->click();
    EXPECT_TRUE(rig.state.alarmMenu);
    EXPECT_FALSE(rig.state.keepMenu);
    // Only the menus are drawn again, not the page.
    EXPECT_EQ(rig.menuRedraws, 1);
    EXPECT_EQ(rig.rebuilds, 0);

    // Open, unmeasured: the copy under the row is the menu.
    QWidget* open = rig.row(SettingsRowID::alarmSound);
    // The first row was built with the menu closed, so the copy is looked for in the row built
    // after the click.
    auto* copy = open->findChild<SettingsMenuCopy*>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->showsItself());
    ASSERT_EQ(copy->items().size(), 4u);
    EXPECT_EQ(copy->items()[0]->title(), QString("Off"));
    EXPECT_EQ(copy->items()[3]->title(), QString("Ring"));
    // Measured: the copy keeps its room but the page draws the menu.
    rig.frames.alarmMenu = QRect(20, 200, 300, 160);
    copy = rig.row(SettingsRowID::alarmSound)->findChild<SettingsMenuCopy*>();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->showsItself());
    // Picking stores the sound and closes every menu.
    copy->items()[2]->click();
    EXPECT_EQ(rig.shot.suite->text("vesk.doneSound"), std::optional<std::string>("tug"));
    EXPECT_FALSE(rig.state.anyMenuOpen());

    // The stop-after row: its note always shows, its menu stores a repeat pick again.
    QWidget* stop = rig.row(SettingsRowID::alarmAutoStop);
    bool note = false;
    for (KitLabel* label : stop->findChildren<KitLabel*>())
        note |= label->text() == "The alarm stays on screen until you close it.";
    EXPECT_TRUE(note);
    auto* stopButton = stop->findChild<SettingsChoiceButton*>();
    EXPECT_EQ(stopButton->title(), QString("Never"));
    stopButton->click();
    EXPECT_TRUE(rig.state.stopMenu);
    auto* stopCopy = rig.row(SettingsRowID::alarmAutoStop)->findChild<SettingsMenuCopy*>();
    ASSERT_TRUE(stopCopy);
    ASSERT_EQ(stopCopy->items().size(), 4u);
    EXPECT_EQ(stopCopy->items()[3]->title(), QString("15 minutes"));
    // Earlier clicks may have tapped too, so the count is taken just before the pick and compared
    // as a difference.
    const int tapsBefore = rig.taps;
    stopCopy->items()[3]->click();
    // The stored number is in seconds: 15 minutes × 60 = 900. The fallback of -1 cannot be
    // mistaken for a stored choice.
    EXPECT_EQ(rig.shot.suite->integer("vesk.alarmAutoStop", -1), 900);
    // The pick updates the shared row state as well as the stored key, and the two have to agree.
    EXPECT_EQ(rig.autoStop, 900);
    EXPECT_EQ(rig.taps, tapsBefore + 1);
    EXPECT_FALSE(rig.state.anyMenuOpen());
    // Picking the current time again from the menu: stored, no tap.
    rig.shot.suite->remove("vesk.alarmAutoStop");
    // The key was removed just before, so without a new write the read below would return the
    // fallback -1, not 900.
    rig.builder->stopChoices()[3].pick();
    EXPECT_EQ(rig.shot.suite->integer("vesk.alarmAutoStop", -1), 900);
    EXPECT_EQ(rig.taps, tapsBefore + 1);
}

TEST(SettingsRowBuilder, AMenuBuildsOnlyItsOwnRowsAgainInTheirPlace)
{
    BuilderRig rig;
    const std::vector<SettingsBand> sound = SettingsCatalogue::bands(SettingsSection::sound, {}, {});
    ASSERT_EQ(sound.size(), 1u);
    QWidget* tile = rig.builder->settingsBand(sound.front(), &rig.host);
    ASSERT_TRUE(tile);
    // Reads the layout afresh on each call, because rows are replaced in it. Layout items without
    // a widget, such as spacing, are skipped, so the indexes count rows alone.
    const auto rowsOf = [tile] {
        std::vector<QWidget*> rows;
        for (int i = 0; i < tile->layout()->count(); ++i)
            if (QWidget* row = tile->layout()->itemAt(i)->widget()) rows.push_back(row);
        return rows;
    };
    const std::vector<QWidget*> before = rowsOf();
    ASSERT_EQ(before.size(), 4u); // volume, stop after, Focus sound, alarm sound
    // A QPointer turns null when its widget is destroyed, so the old row can be asked about later
    // without touching a deleted object.
    QPointer<QWidget> stopRow = before[1];
    auto* stopButton = stopRow->findChild<SettingsChoiceButton*>("stopMenuButton");
    ASSERT_TRUE(stopButton);
    stopButton->click();
    EXPECT_TRUE(rig.state.stopMenu);
    // No page rebuild is requested: the builder swaps the row inside this tile, and the single
    // menu redraw is the only callback counted.
    EXPECT_EQ(rig.rebuilds, 0);
    EXPECT_EQ(rig.menuRedraws, 1);
    const std::vector<QWidget*> after = rowsOf();
    ASSERT_EQ(after.size(), 4u);
    // The volume row, with its slider, stays; the stop-after row now holds
    // the menu's copy at its own place, and the old row goes.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_TRUE(after[1]->findChild<SettingsMenuCopy*>());
    // The alarm sound row has a menu of its own, but only the stop menu is open, so it holds no
    // copy.
    EXPECT_FALSE(after[3]->findChild<SettingsMenuCopy*>());
    // No event loop runs in the test, so deletions put off with deleteLater() happen only when
    // these events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stopRow.isNull());

    // Picking a time closes the menu: the row is built again without it.
    auto* copy = after[1]->findChild<SettingsMenuCopy*>();
    // The click replaces the row that holds this copy, so neither copy nor after[1] is used again;
    // the checks below call rowsOf() for the current widgets.
    copy->items()[1]->click();
    EXPECT_FALSE(rig.state.anyMenuOpen());
    EXPECT_FALSE(rowsOf()[1]->findChild<SettingsMenuCopy*>());
    EXPECT_EQ(rowsOf()[0], before[0]);
    EXPECT_EQ(rig.rebuilds, 0);
}

TEST(SettingsRowBuilder, EveryKindBuildsItsWidget)
{
    // A rig with every owner the rows need: hot keys, the lent rows and a
    // login warning.
    BuilderRig rig;
    rig.warning = "Couldn’t update Login Items.";
    MemoryHotkeys registrar;
    HotkeyController hotkeys(rig.shot.model->defaults(), registrar, *AppNotificationCenter::shared());
    HotkeyRecorder recorder(hotkeys, rig.shot.model->scheduler());
    // This is a copy of the rig's context, callbacks included. A second builder is made from it,
    // and the rig's own builder stays without hot keys and lent rows.
    SettingsRowBuilder::Context context = rig.builder->context();
    context.hotkeys = &hotkeys;
    context.recorder = &recorder;
    // A plain widget is enough for a lent row, since the loop only asks whether the builder
    // returned something.
    const auto lent = [](QWidget* parent) { return new QWidget(parent); };
    context.delegates.waterReminderRow = lent;
    context.delegates.eyesReminderRow = lent;
    context.delegates.presetsRow = lent;
    context.delegates.keepAwakeMinutesRow = [](const std::string&, Binding<int>, QWidget* parent) {
        return new QWidget(parent);
    };
    SettingsRowBuilder builder(context);
    // Walks the whole row table, so a row added there without a widget to build fails here under
    // its own name.
    for (const SettingsRow& row : SettingsRows::all()) {
        QWidget* view = builder.settingsRowView(row.id, &rig.host);
        // The Pomodoro tile draws its wells itself.
        if (row.kind == SettingsRowKind::pomodoroWell)
            EXPECT_EQ(view, nullptr) << row.name;
        else
            EXPECT_NE(view, nullptr) << row.name;
    }
    // One row ID is passed and four wells are expected: the tile draws the full set whichever of
    // its rows are listed.
    QWidget* tile = builder.settingsPomodoroTile({ SettingsRowID::workLength }, &rig.host);
    EXPECT_EQ(tile->findChildren<PhaseWellView*>().size(), 4u);
}

TEST(SettingsRowBuilder, MenuLayerDrawsAtTheMeasuredFrameAndAClickOutsideCloses)
{
    BuilderRig rig;
    int dismissed = 0;
    QWidget page;
    page.resize(360, 600);
    // The layer is a child of page but lives on the stack. Declared after page, it is destroyed
    // first and detaches itself; in the other order page would try to delete it.
    SettingsMenuLayer layer([&] { ++dismissed; }, &page);
    // The input points at the rig's state and frames, so later changes to them reach the layer at
    // the next refresh() without a new input.
    SettingsMenuLayer::Input input { &rig.state, &rig.frames, 0, 600 };
    rig.state.stopMenu = true;
    layer.refresh(input, rig.builder->alarmChoices(), rig.builder->stopChoices(), rig.builder->focusChoices());
    EXPECT_FALSE(layer.stopMenu()); // not measured yet: the copy shows
    rig.frames.stopMenu = QRect(18, 120, 324, 152);
    layer.refresh(input, rig.builder->alarmChoices(), rig.builder->stopChoices(), rig.builder->focusChoices());
    ASSERT_TRUE(layer.stopMenu());
    EXPECT_EQ(layer.stopMenu()->geometry(), QRect(18, 120, 324, 152));
    EXPECT_FALSE(layer.isHidden());
    // The point (5, 5) lies outside the menu, which starts at x 18 and y 120. The event is sent
    // straight to the layer, so no window has to be shown.
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&layer, &press);
    EXPECT_EQ(dismissed, 1);

    // The Focus menu opens beside its button with the current sound level with it.
    rig.state.closeMenus();
    rig.state.focusMenu = true;
    rig.frames.focusPill = QRect(200, 300, 110, 32);
    rig.shot.model->settings().focusSound = FocusSound::silent;
    input.focusIndex = 2;
    // Only the Focus menu is open, so the other two lists can be empty.
    layer.refresh(input, {}, {}, rig.builder->focusChoices());
    ASSERT_TRUE(layer.focusMenu());
    // The right edges meet: 200 + 110 = 310, and 310 - 124 gives x 186. The menu is raised by two
    // heights of 32 for focusIndex 2, so it starts at y 236 and its third 32-high step begins at
    // 300, the button's top.
    EXPECT_EQ(layer.focusMenu()->geometry(), QRect(310 - 62 - 62, 300 - 64, 124, 96));
    rig.state.closeMenus();
    layer.refresh(input, {}, {}, {});
    // With every menu closed the layer has to hide, or it would stay over the page and take its
    // clicks.
    EXPECT_TRUE(layer.isHidden());
}

TEST(SettingsRowBuilder, CardRowsAndPickersWriteTheirKeys)
{
    BuilderRig rig;
    QWidget* accent = rig.row(SettingsRowID::accent);
    ASSERT_TRUE(accent);
    // The accent's button is found by its spoken title, so this also checks that each choice can
    // be told apart without seeing its colour.
    auto* violet = findNamed<QAbstractButton>(accent, QString::fromStdString(accentTitle(Accent::violet)));
    ASSERT_TRUE(violet);
    violet->click();
    EXPECT_EQ(rig.shot.suite->text("vesk.accent"), std::optional<std::string>("violet"));

    QWidget* bar = rig.row(SettingsRowID::bar);
    auto* control = bar->findChild<BarControl*>();
    ASSERT_TRUE(control);
    ASSERT_EQ(control->segments().size(), 2u);
    EXPECT_EQ(control->segments()[1]->title(), QString("Time left"));
    control->segments()[1]->click();
    // The stored word differs from the title shown: "Time left" is kept as "timer".
    EXPECT_EQ(rig.shot.suite->text("vesk.menuBar.display"), std::optional<std::string>("timer"));
    // The same control is checked after the click, so it has to move its selection itself, without
    // the row being built again.
    EXPECT_TRUE(control->segments()[1]->selected());

    auto* place = qobject_cast<RunningTimerPlaceRow*>(rig.row(SettingsRowID::runningPlace));
    ASSERT_TRUE(place);
    const auto& segments = place->control()->segments();
    EXPECT_EQ(segments[1]->title(), QString("Phone"));
    EXPECT_EQ(segments[1]->accessibleName(), QString("Phone lock screen"));
    EXPECT_TRUE(segments[1]->selected()); // no notch, nothing stored
    segments[0]->click();
    EXPECT_EQ(rig.shot.suite->text("vesk.runningTimer.place"), std::optional<std::string>("notch"));
    // Picking the selected option stores it again.
    rig.shot.suite->remove("vesk.runningTimer.place");
    segments[0]->click();
    EXPECT_EQ(rig.shot.suite->text("vesk.runningTimer.place"), std::optional<std::string>("notch"));
}

TEST(SettingsRowBuilder, FooterReplaysTheIntroAndQuits)
{
    BuilderRig rig;
    QWidget* footer = rig.row(SettingsRowID::quit);
    // Both buttons are found by object name, so the lookup does not depend on their wording.
    auto* replay = footer->findChild<QAbstractButton*>("replayIntro");
    auto* quit = footer->findChild<QAbstractButton*>("quitBexo");
    ASSERT_TRUE(replay && quit);
    EXPECT_TRUE(replay->isEnabled());
    replay->click();
    quit->click();
    EXPECT_EQ(rig.replays, 1);
    EXPECT_EQ(rig.quits, 1);
}

TEST(SettingsRowBuilder, ToggleGridPairsTheRowsAndTheLastOneStandsAlone)
{
    BuilderRig rig;
    const SettingsListing listing {};
    const auto bands
        = SettingsCatalogue::bands(SettingsSection::general, SettingsCatalogue::onMainSettingsPage(), listing);
    ASSERT_EQ(bands.size(), 1u);
    QWidget* grid = rig.builder->settingsBand(bands[0], &rig.host);
    ASSERT_TRUE(grid);
    // Eight rows make four pairs. Searching direct children only counts the grid's own pairs and
    // nothing nested deeper.
    EXPECT_EQ(grid->findChildren<QWidget*>("togglePair", Qt::FindDirectChildrenOnly).size(), 4);
    // Eight rows on Linux (no haptics): seven toggle tiles and the notifications tile.
    EXPECT_EQ(grid->findChildren<ToggleTile*>().size(), 7);
    EXPECT_EQ(grid->findChildren<NotificationsTile*>().size(), 1);
    QWidget* three = rig.builder->settingsToggleGrid(
        { SettingsRowID::openAtLogin, SettingsRowID::showBexo, SettingsRowID::pullSound }, &rig.host);
    // Three rows give one pair and one left over. The last tile gets no pair widget around it, yet
    // it is still among the three tiles counted below.
    EXPECT_EQ(three->findChildren<QWidget*>("togglePair", Qt::FindDirectChildrenOnly).size(), 1);
    EXPECT_EQ(three->findChildren<ToggleTile*>().size(), 3);
}

TEST(SettingsRowBuilder, PomodoroTileWellsStepAndTheRowsUnderThem)
{
    BuilderRig rig;
    QWidget* all = rig.builder->settingsPomodoroTile(
        { SettingsRowID::workLength, SettingsRowID::breakLength, SettingsRowID::longLength, SettingsRowID::rounds,
            SettingsRowID::autoStart },
        &rig.host);
    const auto wells = all->findChildren<PhaseWellView*>();
    ASSERT_EQ(wells.size(), 4);
    auto* work = all->findChild<PhaseWellView*>("well.Focus");
    ASSERT_TRUE(work);
    // One click on plus goes through to the store: 26 is read back, where a missing write would
    // give the fallback 0.
    work->plusButton()->click();
    EXPECT_EQ(rig.shot.suite->integer("vesk.pomodoro.workMinutes", 0), 26);
    EXPECT_EQ(work->numberButton()->accessibleName(), QString("Focus length, minutes, editable"));
    // Read from the same well after the step, so the spoken number must follow the new value and
    // not the one the well was built with.
    EXPECT_EQ(spokenValue(work->numberButton()), QString("26 minutes"));
    auto* rounds = all->findChild<PhaseWellView*>("well.Focus blocks");
    ASSERT_TRUE(rounds);
    EXPECT_EQ(rounds->numberButton()->accessibleName(), QString("Pomodoros per session, editable"));
    EXPECT_EQ(spokenValue(rounds->numberButton()), QString("4 pomodoros"));
    EXPECT_EQ(rounds->toolTip(), QString("Then a long break, and the session ends."));
    // A click on the number asks for the typing field.
    work->numberButton()->click();
    EXPECT_EQ(rig.rowState->editingPhase, std::optional<std::string>("Focus"));
    // The click only records which phase is being edited. The field appears in a tile built
    // afterwards, and in the Focus well alone, though the other wells are there too.
    QWidget* typing = rig.builder->settingsPomodoroTile({ SettingsRowID::workLength }, &rig.host);
    EXPECT_TRUE(typing->findChild<PhaseWellView*>("well.Focus")->editor());
    EXPECT_FALSE(typing->findChild<PhaseWellView*>("well.Break")->editor());

    auto* autoStart = all->findChild<PomodoroAutoStartRow*>();
    ASSERT_TRUE(autoStart);
    autoStart->button()->click();
    EXPECT_TRUE(rig.shot.suite->boolean("vesk.pomodoro.autoStart", false));
    // Changed before the tile is built, because the talks row is expected to come out disabled
    // when showBexo is off.
    rig.shot.model->settings().showBexo = false;
    QWidget* quiet = rig.builder->settingsPomodoroTile({ SettingsRowID::rounds }, &rig.host);
    auto* talks = quiet->findChild<MascotTalksRow*>();
    ASSERT_TRUE(talks);
    EXPECT_FALSE(talks->button()->isEnabled());
    // Only the two break lengths: the wells, nothing under them.
    QWidget* breaks
        = rig.builder->settingsPomodoroTile({ SettingsRowID::breakLength, SettingsRowID::longLength }, &rig.host);
    // The rows under the wells depend on the IDs passed: without rounds there is no talks row, and
    // without autoStart no auto-start row.
    EXPECT_EQ(breaks->findChildren<PhaseWellView*>().size(), 4);
    EXPECT_FALSE(breaks->findChild<MascotTalksRow*>());
    EXPECT_FALSE(breaks->findChild<PomodoroAutoStartRow*>());
}
