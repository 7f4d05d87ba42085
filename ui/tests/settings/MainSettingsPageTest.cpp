/*
 * Clicks the controls of the main settings page and reads the outcome from the shot model's suite,
 * then checks how the page goes back and how tall it is. Controls are looked up by their
 * translated title when they are needed, because a changed setting can rebuild the page and
 * replace them. Quitting, resuming the hot keys and the login item go through callbacks that write
 * plain members of the rig. The language is process-wide, so a test that changes it does so before
 * building its rig and sets English again at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "QtTestApplication.h"
#include "app/alerts/DoneSound.h"
#include "app/settings/MainSettingsContent.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/LinkRow.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/StepChip.h"
#include "ui/controls/ToggleRow.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
    }
};

// Translates into the language current at the call, so the result must not be kept across a
// language change.
QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// Finds the first widget of the type whose accessible name equals the title, at any depth and
// whether it is shown or not. Null when none matches, which is also how a test shows that a row is
// absent.
template <class Row> Row* rowTitled(QWidget& root, const QString& title)
{
    for (Row* row : root.findChildren<Row*>())
        if (row->accessibleName() == title) return row;
    return nullptr;
}

// Tells pickers apart by the title of their first segment. The count is checked first because an
// empty picker has no title(0).
SegmentedControl* pickerOf(QWidget& root, const QString& first)
{
    for (SegmentedControl* picker : root.findChildren<SegmentedControl*>())
        if (picker->count() > 0 && picker->title(0) == first) return picker;
    return nullptr;
}

// A menu view opened on the settings page over a fresh shot model.
struct SettingsRig {
    AppScope scope;
    ShotModel shot = ShotModel::make("settings.test");
    std::optional<PopoverView> view;
    int quits = 0;
    int resumes = 0;
    bool login = false;

    SettingsRig()
    {
        PopoverView::Options options;
        options.quit = [this] { ++quits; };
        options.resumeHotkeys = [this] { ++resumes; };
        options.loginEnabled = [this] { return login; };
        options.setLoginEnabled = [this](bool on) { login = on; };
        // A fixed screen height keeps the page the same size on every display; 900 here gives the
        // 600 that the height test expects.
        options.visibleScreenHeight = [] { return std::optional<double>(900); };
        view.emplace(shot.model, options);
        view->openSettings();
    }
    SettingsPageView& page() { return *view->settingsPage(); }
    QWidget& main() { return *page().mainPage(); }
};

} // namespace

TEST(MainSettingsPage, EveryToggleWritesItsKey)
{
    SettingsRig rig;
    ASSERT_TRUE(rig.view->settingsPage());
    rig.shot.model->settings().ropeEnabled = true;
    QApplication::processEvents(); // the page rebuilds with the rope's rows
    struct Case {
        const char* title;
        std::string_view key;
    };
    // "Rope" has to come last: it was switched on above, so its click switches it off, and the
    // rope's own rows would be gone for a case after it.
    const Case cases[] = {
        { "Keep going on its own", "vesk.pomodoro.autoStart" },
        { "Break screen", "vesk.breakScreen" },
        { "Show Bexo", "vesk.pomodoro.showBexo" },
        { "Floating timer", "vesk.pill.on" },
        { "Ask before starting", "vesk.confirmOnRelease" },
        { "Rope sound", "vesk.pull.sound" },
        { "Start typed timers right away", "vesk.autostartTimers" },
        { "Rope", "vesk.rope.on" },
    };
    for (const Case& c : cases) {
        // The previous click may have queued a rebuild. It has to run before the row is looked up,
        // as it could replace a row found earlier.
        QApplication::processEvents();
        ToggleRow* row = rowTitled<ToggleRow>(rig.main(), t(c.title));
        ASSERT_TRUE(row) << c.title;
        const bool before = row->isOn();
        row->click();
        // The old state doubles as the fallback, so a click that writes nothing fails: with before
        // false, a missing key reads false where true is expected.
        EXPECT_EQ(rig.shot.suite->boolean(c.key, before), !before) << c.title;
        // Tells a value that was written from one that only comes from a registered default.
        EXPECT_TRUE(rig.shot.suite->hasStoredValue(c.key)) << c.title;
    }
    // "Open at login" goes to the login item, not to a key.
    QApplication::processEvents();
    rowTitled<ToggleRow>(rig.main(), t("Open at login"))->click();
    EXPECT_TRUE(rig.login);
}

TEST(MainSettingsPage, LinuxListsNeitherHapticsNorTheRunningTimerPlaceAndTheirKeysKeepWorking)
{
    SettingsRig rig;
    // Searching for plain QWidget covers a control of whatever kind. The "Floating timer" check
    // below shows that this search does find rows that exist.
    EXPECT_FALSE(rowTitled<QWidget>(rig.main(), t("Haptics")));
    EXPECT_FALSE(rowTitled<QWidget>(rig.main(), t("Show running timers in")));
    EXPECT_FALSE(rowTitled<QWidget>(rig.main(), t("Time’s up in the notch")));
    EXPECT_TRUE(rowTitled<QWidget>(rig.main(), t("Floating timer")));
    // The settings stay stored and synced as before.
    rig.shot.model->settings().pullHaptics = false;
    // With true as the fallback, false can only come from the store.
    EXPECT_FALSE(rig.shot.suite->boolean("vesk.pull.haptics", true));
}

TEST(MainSettingsPage, PickersAndChipsWriteTheirKeys)
{
    SettingsRig rig;
    pickerOf(rig.main(), t("Icon"))->pick(1);
    EXPECT_EQ(rig.shot.suite->text("vesk.menuBar.display"), "timer");
    pickerOf(rig.main(), QString::fromStdString(DoneSounds::menuTitle(FinishSound::pulse)))->pick(2);
    EXPECT_EQ(rig.shot.suite->text("vesk.doneSound"), "ring");

    struct Chip {
        const char* title;
        std::string_view key;
        int start;
    };
    // Paired with the page's chips by index, so the order here must be the order on the page.
    const Chip chips[] = {
        { "Focus minutes", "vesk.pomodoro.workMinutes", 25 },
        { "Break minutes", "vesk.pomodoro.breakMinutes", 5 },
        { "Long break minutes", "vesk.pomodoro.longBreakMinutes", 15 },
        { "Focus blocks", "vesk.pomodoro.rounds", 4 },
    };
    // The list is taken once and no events are processed in the loop, since a rebuild in between
    // could replace the chips.
    auto all = rig.main().findChildren<StepChip*>();
    ASSERT_EQ(all.size(), 4);
    for (std::size_t i = 0; i < std::size(chips); ++i) {
        EXPECT_EQ(all[int(i)]->value(), chips[i].start) << chips[i].title;
        // One above the start, 26 for a start of 25, so an untouched default can't pass for a
        // stored value.
        all[int(i)]->set(chips[i].start + 1);
        EXPECT_EQ(rig.shot.suite->integer(chips[i].key), chips[i].start + 1) << chips[i].title;
    }
}

TEST(MainSettingsPage, EveryAlarmSoundReadsWholeInItsQuarterOfThePickerInBothLanguages)
{
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish }) {
        TextTables::setCurrentLanguage(language);
        SettingsRig rig;
        // Shown first so that the layout gives the segments the widths they have on screen.
        rig.view->show();
        SegmentedControl* picker
            = pickerOf(rig.main(), QString::fromStdString(DoneSounds::menuTitle(FinishSound::pulse)));
        ASSERT_TRUE(picker);
        const QFont font = Typefaces::font(DesignTokens::Fonts::label(12));
        // Each title must leave 12 of its segment's width free: a segment 80 wide takes a title of
        // up to 68.
        for (std::size_t i = 0; i < picker->count(); ++i)
            EXPECT_LE(TextDrawing::idealWidth(picker->title(i), font), picker->segmentRect(i).width() - 12)
                << picker->title(i).toStdString();
    }
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(MainSettingsPage, EveryPomodoroWellsCaptionReadsWholeAtItsSizeInBothLanguages)
{
    for (const TextLanguage language : { TextLanguage::english, TextLanguage::spanish }) {
        TextTables::setCurrentLanguage(language);
        SettingsRig rig;
        rig.view->show();
        const auto chips = rig.main().findChildren<StepChip*>();
        ASSERT_EQ(chips.size(), 4);
        // No margin is taken off here, so a caption exactly as wide as its chip still passes.
        for (const StepChip* chip : chips)
            EXPECT_LE(TextDrawing::idealWidth(chip->caption(), StepChip::captionFont()), chip->width())
                << chip->caption().toStdString() << " in a chip " << chip->width() << " wide";
    }
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST(MainSettingsPage, ABuiltPageShowsTheStoredValues)
{
    SettingsRig rig;
    rig.shot.model->settings().workMinutes = 40;
    rig.shot.model->settings().breakScreen = true;
    rig.shot.model->settings().trayDisplay = TrayDisplay::timer;
    // Written straight to the suite instead of through the model's settings, so the page must pick
    // up values that it did not store itself.
    rig.shot.suite->setBool("vesk.waterReminder", true);
    rig.shot.suite->setInteger("vesk.waterReminder.minutes", 45);
    // The rig's page was built before these values were set. Leaving settings and opening them
    // again gives a page that has to read them.
    rig.view->setPage(PopoverPage::pomodoro);
    rig.view->openSettings();
    EXPECT_EQ(rig.main().findChildren<StepChip*>().front()->value(), 40);
    EXPECT_TRUE(rowTitled<ToggleRow>(rig.main(), t("Break screen"))->isOn());
    // Segment 1 is the timer display, the same one that pick(1) stores as "timer".
    EXPECT_EQ(pickerOf(rig.main(), t("Icon"))->selection(), 1u);
    LinkRow* reminders = rowTitled<LinkRow>(rig.main(), t("Water & eye reminders"));
    ASSERT_TRUE(reminders && reminders->valueLabel());
    // 45 is the water interval set above; the dash is for the eyes, which this test does not
    // switch on.
    EXPECT_EQ(reminders->valueLabel()->text(), "Every 45 / – min");
    LinkRow* volume = rowTitled<LinkRow>(rig.main(), t("Volume & Do Not Disturb"));
    ASSERT_TRUE(volume && volume->valueLabel());
    EXPECT_TRUE(volume->valueLabel()->text().endsWith("%"));
}

TEST(SettingsPageView, BackLeavesASubPageThenThePageAndEscapeEndsARecording)
{
    SettingsRig rig;
    EXPECT_EQ(rig.page().title(), t("Settings"));
    rowTitled<LinkRow>(rig.main(), t("Quick timers"))->click();
    EXPECT_EQ(rig.view->state().settingsSub, SettingsSection::timers);
    EXPECT_EQ(rig.page().title(), t("Quick timers"));
    static_cast<QAbstractButton*>(rig.page().backButton())->click();
    EXPECT_EQ(rig.view->state().settingsSub, std::nullopt);
    EXPECT_EQ(rig.view->state().page, PopoverPage::settings);
    static_cast<QAbstractButton*>(rig.page().backButton())->click();
    EXPECT_EQ(rig.view->state().page, PopoverPage::pomodoro);
    // The intro stands in for every page until it ends.
    EXPECT_FALSE(rig.view->settingsPage());
    // Ended by hand so that openSettings() yields a settings page again, which page()
    // dereferences.
    rig.shot.model->onboarding().replayingIntro = false;

    rig.view->openSettings();
    rig.view->setSettingsSub(SettingsSection::shortcuts);
    // Set directly, without a recorder or a hot key controller behind it, so the resume callback
    // is the sign that Escape ended the recording properly.
    rig.view->recording().recordingHotkey = HotkeyAction::toggle;
    // Escape while recording ends the recording only; the next one goes
    // back to the main page, and the one after leaves.
    rig.page().escape();
    EXPECT_EQ(rig.view->state().page, PopoverPage::settings);
    EXPECT_EQ(rig.view->state().settingsSub, SettingsSection::shortcuts);
    EXPECT_EQ(rig.view->recording().recordingHotkey, std::nullopt);
    EXPECT_EQ(rig.resumes, 1);
    rig.page().escape();
    EXPECT_EQ(rig.view->state().page, PopoverPage::settings);
    EXPECT_EQ(rig.view->state().settingsSub, std::nullopt);
    EXPECT_EQ(rig.page().title(), t("Settings"));
    rig.page().escape();
    EXPECT_EQ(rig.view->state().page, PopoverPage::timers);
    // Sends the deletes that the pages put off, while the rig they belong to still exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SettingsPageView, HeightFollowsTheScreenAndQuitAndReplayDoTheirWork)
{
    SettingsRig rig;
    EXPECT_EQ(rig.page().height(), 600);
    // A short sub-page leaves no tall blank under it; back on the main page
    // the page is as tall as the screen lets it be again.
    rig.view->setSettingsSub(SettingsSection::timers);
    EXPECT_LT(rig.page().height(), 400);
    // The height of a sub-page is bounded below too, so even a very short list gets the shortest
    // page the frame allows.
    EXPECT_GE(rig.page().height(), int(SettingsFrame::kShortestPage));
    static_cast<QAbstractButton*>(rig.page().backButton())->click();
    EXPECT_EQ(rig.page().height(), 600);
    rowTitled<LinkRow>(rig.main(), t("Replay intro"))->click();
    EXPECT_TRUE(rig.shot.model->onboarding().replayingIntro.get());
    EXPECT_EQ(rig.view->state().page, PopoverPage::pomodoro);
    // The intro stands in for every page until it ends.
    EXPECT_FALSE(rig.view->settingsPage());
    rig.shot.model->onboarding().replayingIntro = false;

    rig.view->openSettings();
    // The button is found by its spoken name. Counting one quit afterwards also shows that a
    // single button on the page carries that name.
    for (QAbstractButton* button : rig.main().findChildren<QAbstractButton*>())
        if (button->accessibleName() == t("Quit Bexo")) button->click();
    EXPECT_EQ(rig.quits, 1);
}
