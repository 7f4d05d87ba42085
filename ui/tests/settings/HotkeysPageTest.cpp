/*
 * Drives the settings page that records shortcuts, from the click on a row's record button to the
 * stored text and the in-memory registrar. A rig registers the keys and then opens the popover on
 * that page, so a test starts with live registrations. Starting a recording suspends the
 * controller; an accepted key, a clear, Escape, Back, hiding the popover or hiding the row has to
 * end it and resume the controller. The tests therefore check that the recorder, the suspended
 * flag and the registrar agree.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "QtTestApplication.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/services/AppNotificationCenter.h"
#include "core/text/TextLookup.h"
#include "ui/hotkeys/HotkeyCaptureView.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/settings/HotkeyRowView.h"
#include "ui/settings/HotkeysPage.h"
#include "ui/testkit/ShotModel.h"
#include "support/SpokenValue.h"

using bexo::testing::spokenValue;
using namespace bexo;

namespace {

// Widgets can't be made before the application exists, and labels are compared with English
// literals, so both are settled before the rig's other members are built.
struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
        TextTables::setCurrentLanguage(TextLanguage::english);
    }
};

// The settings page on the Shortcuts sub-page over hot keys in memory.
struct HotkeysPageRig {
    AppScope scope;
    ShotModel shot = ShotModel::make("settings.shortcuts.test");
    // Declared before the controller that registers keys in it, so it also outlives it: members
    // are destroyed in reverse order.
    MemoryHotkeys registrar;
    std::shared_ptr<HotkeyController> hotkeys
        = std::make_shared<HotkeyController>(shot.model->defaults(), registrar, *AppNotificationCenter::shared());
    // Optional so that it can be built in the constructor's body, after the keys are registered.
    // As the last member it is destroyed first, while the model and the controller still live.
    std::optional<PopoverView> view;

    HotkeysPageRig()
    {
        hotkeys->registerAll();
        PopoverView::Options options;
        options.hotkeys = [this] { return hotkeys; };
        view.emplace(shot.model, options);
        view->openSettings();
        view->setSettingsSub(SettingsSection::shortcuts);
    }
    SettingsPageView& page() { return *view->settingsPage(); }
    HotkeysPage* shortcuts() { return page().findChild<HotkeysPage*>(); }
    // Searches the page afresh on each call, so it still finds the row after the sub-page was left
    // and opened again. Null means the action has no row, as with dictate.
    HotkeyRowView* row(HotkeyAction action)
    {
        for (HotkeyRowView* row : shortcuts()->rows())
            if (row->action() == action) return row;
        return nullptr;
    }
    // Sends the press straight to the row's capture view, so the window need not be shown or hold
    // the focus. The counter is static and runs on across rigs: the first press is stamped 1001,
    // the next 1002, and no two presses carry the same time.
    void press(HotkeyAction action, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        static quint64 stamp = 1000;
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        event.setTimestamp(++stamp);
        QApplication::sendEvent(row(action)->field()->capture(), &event);
    }
};

} // namespace

TEST(HotkeysPage, FiveRowsAndNoneForDictation)
{
    HotkeysPageRig rig;
    ASSERT_TRUE(rig.shortcuts());
    ASSERT_EQ(rig.shortcuts()->rows().size(), 5u);
    EXPECT_FALSE(rig.row(HotkeyAction::dictate));
    EXPECT_EQ(rig.row(HotkeyAction::pomodoro)->field()->label(), QString("Record shortcut"));
    EXPECT_EQ(rig.row(HotkeyAction::open)->field()->label(), QStringLiteral("Ctrl+Alt+T"));
    EXPECT_EQ(
        spokenValue(rig.row(HotkeyAction::open)->field()->recordButton()), QString("Control Alt T"));
    // The window isn't shown in this test, so isVisible() would be false for both buttons.
    // isVisibleTo() asks whether the button would show if its row did.
    EXPECT_TRUE(rig.row(HotkeyAction::open)->field()->clearButton()->isVisibleTo(rig.row(HotkeyAction::open)));
    EXPECT_FALSE(rig.row(HotkeyAction::pomodoro)->field()->clearButton()->isVisibleTo(rig.row(HotkeyAction::pomodoro)));
}

TEST(HotkeysPage, RecordingStoresTheKeysAndRegistersThemAgain)
{
    HotkeysPageRig rig;
    rig.row(HotkeyAction::open)->field()->recordButton()->click();
    EXPECT_TRUE(rig.hotkeys->suspended());
    EXPECT_TRUE(rig.registrar.registered.empty());
    EXPECT_EQ(rig.row(HotkeyAction::open)->field()->label(), QString::fromUtf8("Type shortcut…"));
    EXPECT_TRUE(rig.row(HotkeyAction::open)->field()->capture()->active());
    EXPECT_EQ(rig.view->recording().recordingHotkey, HotkeyAction::open);
    // J alone and Shift-J are refused in place.
    rig.press(HotkeyAction::open, Qt::Key_J, Qt::NoModifier);
    rig.press(HotkeyAction::open, Qt::Key_J, Qt::ShiftModifier);
    EXPECT_EQ(rig.page().recorder()->recording(), HotkeyAction::open);
    EXPECT_TRUE(rig.page().recorder()->invalid());
    rig.press(HotkeyAction::open, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    // The stored text is the combo's two numbers joined by a comma, 38,6144 for { 38, 6144 }.
    // Ctrl+Alt+T is { 17, 6144 }: the same modifiers give the same second number.
    EXPECT_EQ(rig.shot.model->defaults().text("vesk.hotkeyOpen"), std::optional<std::string>("38,6144"));
    EXPECT_FALSE(rig.page().recorder()->recording());
    EXPECT_FALSE(rig.hotkeys->suspended());
    EXPECT_EQ(rig.registrar.registered.at(HotkeyAction::open), (HotkeyCombo { 38, 6144 }));
    EXPECT_EQ(rig.row(HotkeyAction::open)->field()->label(), QStringLiteral("Ctrl+Alt+J"));
    EXPECT_FALSE(rig.row(HotkeyAction::open)->field()->capture()->active());
}

TEST(HotkeysPage, AnotherActionsKeysShowTakenAndEveryWayOutRegistersAgain)
{
    HotkeysPageRig rig;
    rig.row(HotkeyAction::pomodoro)->field()->recordButton()->click();
    rig.press(HotkeyAction::pomodoro, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); // open's keys
    EXPECT_TRUE(rig.row(HotkeyAction::pomodoro)->showsTaken());
    EXPECT_FALSE(rig.row(HotkeyAction::open)->showsTaken());
    // The field records on for another try.
    EXPECT_EQ(rig.page().recorder()->recording(), HotkeyAction::pomodoro);

    // Back while recording ends it and registers the keys again.
    rig.row(HotkeyAction::toggle)->field()->recordButton()->click();
    // Pomodoro was still recording when toggle's button was clicked, so the recording moves from
    // one row to another and the controller has to end up suspended.
    EXPECT_TRUE(rig.hotkeys->suspended());
    rig.page().back();
    EXPECT_FALSE(rig.hotkeys->suspended());
    EXPECT_TRUE(rig.registrar.registered.contains(HotkeyAction::open));

    // The popover hiding while recording does the same.
    rig.view->setSettingsSub(SettingsSection::shortcuts);
    rig.row(HotkeyAction::toggle)->field()->recordButton()->click();
    rig.view->popoverWillHide();
    EXPECT_FALSE(rig.hotkeys->suspended());
    EXPECT_FALSE(rig.page().recorder()->recording());
    EXPECT_TRUE(rig.registrar.registered.contains(HotkeyAction::toggle));
}

// Escape typed after "That shortcut is taken" ends the recording and leaves
// the page where it is; only an Escape with nothing recording leaves it.
TEST(HotkeysPage, EscapeAfterATakenHotkeyEndsTheRecordingOnly)
{
    HotkeysPageRig rig;
    rig.view->show();
    // QTest::keyClick also offers the key to shortcuts, which by default need their window to be
    // active.
    QApplication::setActiveWindow(&*rig.view);
    rig.row(HotkeyAction::pomodoro)->field()->recordButton()->click();
    // This pointer is used again after the refused key, so a refusal must not rebuild the row.
    HotkeyCaptureView* capture = rig.row(HotkeyAction::pomodoro)->field()->capture();
    QTest::keyClick(capture, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier); // open's keys
    // A missing value is not the same as a cleared one: clearing stores "off", while with nothing
    // stored the action keeps its default.
    EXPECT_EQ(rig.shot.model->defaults().text("vesk.hotkeyPomodoro"), std::nullopt);
    EXPECT_TRUE(rig.page().recorder()->invalid());
    EXPECT_TRUE(rig.row(HotkeyAction::pomodoro)->showsTaken());
    EXPECT_EQ(rig.page().recorder()->recording(), HotkeyAction::pomodoro);

    QTest::keyClick(capture, Qt::Key_Escape);
    EXPECT_FALSE(rig.page().recorder()->recording());
    EXPECT_FALSE(rig.hotkeys->suspended());
    EXPECT_EQ(rig.view->state().page, PopoverPage::settings);
    EXPECT_EQ(rig.view->state().settingsSub, SettingsSection::shortcuts);
    EXPECT_EQ(rig.registrar.registered.at(HotkeyAction::open), (HotkeyCombo { 17, 6144 }));

    // The next Escape goes back to Settings, and the one after leaves.
    QTest::keyClick(&*rig.view, Qt::Key_Escape);
    EXPECT_EQ(rig.view->state().page, PopoverPage::settings);
    EXPECT_EQ(rig.view->state().settingsSub, std::nullopt);
    QTest::keyClick(&*rig.view, Qt::Key_Escape);
    EXPECT_EQ(rig.view->state().page, PopoverPage::timers);
    // Outside a running event loop processEvents() leaves deferred deletes waiting, so they are
    // sent by hand while the rig is still alive.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(HotkeysPage, ClearButtonAndDeleteClearTheKeys)
{
    HotkeysPageRig rig;
    rig.row(HotkeyAction::keepAwake)->field()->clearButton()->click();
    EXPECT_EQ(rig.shot.model->defaults().text("vesk.hotkeyKeepAwake"), std::optional<std::string>("off"));
    EXPECT_FALSE(rig.registrar.registered.contains(HotkeyAction::keepAwake));
    EXPECT_EQ(rig.row(HotkeyAction::keepAwake)->field()->label(), QString("Record shortcut"));
    rig.row(HotkeyAction::toggle)->field()->recordButton()->click();
    // A bare Backspace clears the keys, though a bare J is refused, and it ends the recording as
    // well.
    rig.press(HotkeyAction::toggle, Qt::Key_Backspace, Qt::NoModifier);
    EXPECT_EQ(rig.shot.model->defaults().text("vesk.hotkeyToggle"), std::optional<std::string>("off"));
    EXPECT_FALSE(rig.hotkeys->suspended());
}

TEST(HotkeysPage, TheHotkeyTileEndsARecordingWhenItsRowLeavesTheScreen)
{
    HotkeysPageRig rig;
    QWidget host;
    QWidget* tile = rig.page().rowBuilder().settingsHotkeyTile(
        { SettingsRowID::shortcutOpen, SettingsRowID::shortcutToggle, SettingsRowID::shortcutStop,
            SettingsRowID::shortcutPomodoro, SettingsRowID::shortcutKeepAwake },
        &host);
    // Qt sends a hide event only to a widget that was visible, so the host has to be shown for the
    // hide() below to send one.
    host.show();
    const auto rows = tile->findChildren<HotkeyRowView*>();
    ASSERT_EQ(rows.size(), 5);
    // Rows keep the order of the ids passed in, and shortcutStop is the third.
    EXPECT_EQ(rows[2]->action(), HotkeyAction::stopAlarm);
    rows[2]->field()->recordButton()->click();
    EXPECT_TRUE(rig.hotkeys->suspended());
    rows[2]->hide();
    EXPECT_FALSE(rig.page().recorder()->recording());
    EXPECT_FALSE(rig.hotkeys->suspended());
}
