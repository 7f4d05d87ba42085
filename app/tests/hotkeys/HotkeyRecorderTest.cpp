/*
 * Follows a recording from beginRecording through handleRecorded to a stored combination, a
 * refusal or a cancel. A real controller sits underneath, so the outcome is read from the
 * preferences and the registered keys. Recording suspends the controller and empties the
 * registrar; ending it registers the keys again. The shake of a refused field runs on a manual
 * scheduler, so a test advances time by hand and sees each offset.
 */
#include <gtest/gtest.h>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/services/AppNotificationCenter.h"
#include "core/text/TextLookup.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

constexpr std::uint32_t kControlAlt = HotkeyCombo::control | HotkeyCombo::alt;

// The recorder is built from the hotkeys and the scheduler, so it is declared after both.
struct RecorderRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    ManualScheduler scheduler { clock };
    InMemoryPreferences defaults;
    MemoryHotkeys keys;
    AppNotificationCenter notifications;
    HotkeyController hotkeys { defaults, keys, notifications };
    HotkeyRecorder recorder { hotkeys, scheduler };
    int settled = 0;

    RecorderRig()
    {
        // Keys are live before any recording starts, so a test can see them go away and come back.
        hotkeys.registerAll();
        recorder.onSettled = [this] { ++settled; };
    }
};

} // namespace

TEST(HotkeyRecorder, RecordingStoresTheNewKeysAndRegistersAgain)
{
    RecorderRig r;
    r.recorder.beginRecording(HotkeyAction::open);
    EXPECT_TRUE(r.keys.registered.empty()); // a press being recorded fires nothing
    EXPECT_TRUE(r.hotkeys.suspended());
    r.recorder.handleRecorded(HotkeyAction::open, 38, kControlAlt);
    EXPECT_EQ(r.defaults.text("vesk.hotkeyOpen"), "38,6144");
    EXPECT_FALSE(r.recorder.recording());
    EXPECT_FALSE(r.hotkeys.suspended());
    EXPECT_EQ(r.keys.registered.at(HotkeyAction::open), (HotkeyCombo { 38, kControlAlt }));
    EXPECT_EQ(HotkeyRecorder::fieldLabel(r.hotkeys.combo(HotkeyAction::open), false), "Ctrl+Alt+J");
    EXPECT_EQ(r.settled, 1);
}

TEST(HotkeyRecorder, KeysWithoutARealModifierShakeAndKeepRecording)
{
    RecorderRig r;
    r.recorder.beginRecording(HotkeyAction::open);
    // Shift alone counts as no modifier here, just like an empty mask.
    for (std::uint32_t mask : { 0u, HotkeyCombo::shift }) {
        r.recorder.handleRecorded(HotkeyAction::open, 38, mask);
        EXPECT_TRUE(r.recorder.invalid());
        EXPECT_EQ(r.recorder.recording(), HotkeyAction::open);
    }
    std::vector<double> seen;
    r.recorder.onChange = [&] { seen.push_back(r.recorder.shake()); };
    r.recorder.rejectHotkey();
    // Drops whatever was reported while the shake was being set up, so the list holds scheduled
    // steps only.
    seen.clear();
    // The first offset is due at once, without any time passing.
    r.scheduler.advance(0);
    EXPECT_EQ(seen, std::vector<double> { -6 });
    // Brings the six remaining offsets. The swing shrinks from 6 to 5 to 2 and must end at 0, or
    // the field would stay displaced.
    r.scheduler.advance(7 * HotkeyRecorder::shakeStep);
    EXPECT_EQ(seen, (std::vector<double> { -6, 6, -5, 5, -2, 2, 0 }));

    RecorderRig calm;
    calm.recorder.reduceMotion = [] { return true; };
    calm.recorder.beginRecording(HotkeyAction::open);
    calm.recorder.handleRecorded(HotkeyAction::open, 38, 0);
    // With reduced motion a refusal schedules nothing at all.
    EXPECT_EQ(calm.scheduler.pendingCount(), 0u);
    // This call and the next differ in the third argument alone, which turns the accent stroke
    // red.
    EXPECT_EQ(HotkeyRecorder::fieldStroke(true, true, true, false), HotkeyRecorder::Stroke::red);
    EXPECT_EQ(HotkeyRecorder::fieldStroke(true, true, false, false), HotkeyRecorder::Stroke::accent);
    EXPECT_EQ(HotkeyRecorder::fieldStroke(false, false, false, true), HotkeyRecorder::Stroke::ink);
}

// A refused combination shows "That shortcut is taken" and the field goes
// on recording, so another one can be tried; Escape then keeps the old keys.
TEST(HotkeyRecorder, RefusedKeysShowTakenAndRecordOn)
{
    RecorderRig r;
    r.recorder.beginRecording(HotkeyAction::toggle);
    r.recorder.handleRecorded(HotkeyAction::toggle, 12, HotkeyCombo::super); // Super+Q
    EXPECT_EQ(r.recorder.recording(), HotkeyAction::toggle);
    EXPECT_TRUE(r.recorder.invalid());
    EXPECT_EQ(r.hotkeys.combo(HotkeyAction::toggle), (HotkeyCombo { 35, kControlAlt })); // old key kept
    // The mark tells of the refused attempt, not of the stored keys, which still belong to toggle.
    EXPECT_TRUE(r.hotkeys.taken().count(HotkeyAction::toggle));
    r.recorder.handleRecorded(HotkeyAction::toggle, 53, 0);
    EXPECT_FALSE(r.recorder.recording());
    EXPECT_EQ(r.hotkeys.combo(HotkeyAction::toggle), (HotkeyCombo { 35, kControlAlt }));

    r.recorder.beginRecording(HotkeyAction::pomodoro);
    r.recorder.handleRecorded(HotkeyAction::pomodoro, 17, kControlAlt); // open's keys
    EXPECT_TRUE(r.hotkeys.taken().count(HotkeyAction::pomodoro));
    // The failed attempt must not take the keys from the action that owns them.
    EXPECT_EQ(r.hotkeys.combo(HotkeyAction::open), (HotkeyCombo { 17, kControlAlt }));
}

TEST(HotkeyRecorder, EscapeKeepsDeleteClearsAndControlDeleteIsTried)
{
    RecorderRig r;
    r.recorder.beginRecording(HotkeyAction::open);
    r.recorder.handleRecorded(HotkeyAction::open, 53, 0);
    EXPECT_EQ(r.hotkeys.combo(HotkeyAction::open), (HotkeyCombo { 17, kControlAlt }));
    // A cancel is not a settled recording, so onSettled stays silent.
    EXPECT_EQ(r.settled, 0);

    r.recorder.beginRecording(HotkeyAction::open);
    // 51 without modifiers clears the action. With Control, as tried below, it is an ordinary key
    // and is stored as "51,4096".
    r.recorder.handleRecorded(HotkeyAction::open, 51, 0);
    EXPECT_EQ(r.defaults.text("vesk.hotkeyOpen"), "off");
    EXPECT_EQ(HotkeyRecorder::fieldLabel(r.hotkeys.combo(HotkeyAction::open), false), "Record shortcut");

    r.recorder.beginRecording(HotkeyAction::open);
    r.recorder.handleRecorded(HotkeyAction::open, 51, HotkeyCombo::control);
    EXPECT_EQ(r.defaults.text("vesk.hotkeyOpen"), "51,4096");
}

TEST(HotkeyRecorder, AFieldWithoutACombinationSpeaksTheUsersLanguage)
{
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(HotkeyRecorder::fieldLabel(std::nullopt, false), "Grabar atajo");
    EXPECT_EQ(HotkeyRecorder::fieldLabel(std::nullopt, true), "Pulsa el atajo…");
    EXPECT_EQ(HotkeyRecorder::spokenValue(std::nullopt), "sin asignar");
    // A combination is its symbols in every language.
    EXPECT_EQ(HotkeyRecorder::fieldLabel(HotkeyCombo { 17, kControlAlt }, false), "Ctrl+Alt+T");
    // The language is shared by all tests in the process, and others expect English texts. EXPECT
    // failures do not leave the test, so this line is still reached after one.
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(HotkeyRecorder::fieldLabel(std::nullopt, true), "Type shortcut…");
}

TEST(HotkeyRecorder, AnotherRowsClickMovesTheRecordingAndSavesNothing)
{
    RecorderRig r;
    r.recorder.beginRecording(HotkeyAction::open);
    r.recorder.beginRecording(HotkeyAction::keepAwake);
    EXPECT_EQ(r.recorder.recording(), HotkeyAction::keepAwake);
    r.recorder.handleRecorded(HotkeyAction::open, 38, kControlAlt); // the old field no longer records
    // No entry was written, so open still runs on its default.
    EXPECT_FALSE(r.defaults.text("vesk.hotkeyOpen"));
    r.recorder.endRecording();
    EXPECT_EQ(r.keys.registered.size(), 5u);

    // Clearing works without a recording and takes the key off the registrar at once.
    r.recorder.clear(HotkeyAction::keepAwake);
    EXPECT_FALSE(r.keys.registered.count(HotkeyAction::keepAwake));
    EXPECT_EQ(HotkeyRecorder::spokenValue(HotkeyCombo { 17, kControlAlt }), "Control Alt T");
    EXPECT_EQ(HotkeyRecorder::spokenValue(std::nullopt), "not set");
    // While recording, the prompt wins over the combination already set.
    EXPECT_EQ(HotkeyRecorder::fieldLabel(HotkeyCombo { 17, kControlAlt }, true), "Type shortcut\u2026");
}
