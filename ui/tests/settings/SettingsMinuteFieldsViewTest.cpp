// The keep-awake minutes and preset length fields on their pages, driven
// with keys and focus as a user would.

#include <gtest/gtest.h>

#include <QTest>

#include "app/settings/SettingsFieldCommit.h"
#include "app/settings/SettingsFrame.h"
#include "core/presets/PresetStore.h"
#include "platform/memory/ManualScheduler.h"
#include "settings/ReminderPageRig.h"
#include "ui/design/DrawPreferences.h"
#include "ui/field/SettingsMinuteFields.h"
#include "ui/settings/KeepAwakeSettingsPage.h"
#include "ui/settings/QuickTimersSettingsPage.h"

using namespace bexo;
using bexo::testing::ReminderPageRig;

namespace {

// Stands in for a user at the keyboard: focus() picks a field, type() replaces its text and
// leave() takes the focus away. base comes first because haptics is initialised with its
// scheduler, and taps must exist before the callback can count.
struct FieldRig {
    ReminderPageRig base;
    SettingsFieldCommit commit;
    int taps = 0;
    SettingsHaptics haptics { [] { return true; }, base.rig.scheduler, [this](HapticPattern) { ++taps; } };
    QWidget elsewhere; // takes the focus away

    Preferences& prefs() { return *base.rig.prefs; }
    // A widget gets the keyboard focus only once its window is active, so the window is shown and
    // activated before setFocus().
    void focus(QLineEdit* edit)
    {
        QWidget* window = edit->window();
        window->show();
        QApplication::setActiveWindow(window);
        edit->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Selecting everything first makes the typed text replace the draft: "3" over "60" gives "3",
    // not "603".
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Clearing the focus is what ends the editing; events are processed so that a queued reaction
    // has run when this returns.
    static void leave(QLineEdit* edit)
    {
        edit->clearFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST(KeepAwakeSettingsPage, TypedMinutesAreClampedAndStored)
{
    FieldRig rig;
    KeepAwakeSettingsPage page(rig.base.model, &rig.commit);
    KeepAwakeMinutesField* first = page.firstField();
    EXPECT_EQ(first->draft(), "60");
    EXPECT_EQ(page.secondField()->draft(), "120");
    EXPECT_EQ(first->edit()->accessibleName(), "First timed choice, minutes");

    rig.focus(first->edit());
    ASSERT_TRUE(first->edit()->hasFocus());
    FieldRig::type(first->edit(), "3");
    QTest::keyClick(first->edit(), Qt::Key_Return);
    // 3 is below the range and is raised to 5, and 900 further down is lowered to 720. The field
    // shows the clamped value, not the typed one.
    EXPECT_EQ(rig.prefs().integer("vesk.keepAwake.option1Minutes"), 5);
    EXPECT_EQ(first->draft(), "5");
    EXPECT_TRUE(first->edit()->hasFocus()); // Return keeps the focus

    FieldRig::type(first->edit(), "900");
    QTest::keyClick(first->edit(), Qt::Key_Return);
    EXPECT_EQ(rig.prefs().integer("vesk.keepAwake.option1Minutes"), 720);

    // Not a number: leaving shows the stored value and stores nothing.
    FieldRig::type(first->edit(), "abc");
    FieldRig::leave(first->edit());
    EXPECT_EQ(first->draft(), "720");
    // Checked in the model as well, because the draft alone could look right while a wrong number
    // was stored.
    EXPECT_EQ(rig.base.model->settings().keepAwakeOption1Minutes.get(), 720);
}

TEST(KeepAwakeSettingsPage, EscapeRevertsAndTheTokenCommits)
{
    FieldRig rig;
    KeepAwakeSettingsPage page(rig.base.model, &rig.commit);
    KeepAwakeMinutesField* second = page.secondField();
    rig.focus(second->edit());
    FieldRig::type(second->edit(), "45");
    // Escape has to drop the draft before the focus goes, or losing the focus would store the 45.
    QTest::keyClick(second->edit(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(second->edit()->hasFocus());
    EXPECT_EQ(second->draft(), "120");
    EXPECT_EQ(rig.base.model->settings().keepAwakeOption2Minutes.get(), 120);

    rig.focus(second->edit());
    FieldRig::type(second->edit(), "45");
    // The bump makes the field being edited store its draft and give up the focus, without a
    // Return.
    rig.commit.bump();
    QApplication::processEvents();
    EXPECT_FALSE(second->edit()->hasFocus());
    EXPECT_EQ(rig.prefs().integer("vesk.keepAwake.option2Minutes"), 45);

    // A value set elsewhere shows in a field that is not being edited.
    rig.base.model->settings().keepAwakeOption2Minutes = 200;
    // No events are processed before this check, so the field must follow the setting within the
    // assignment itself.
    EXPECT_EQ(second->draft(), "200");
}

TEST(QuickTimersSettingsPage, APresetTakesAReadLengthAndRejectsTheRest)
{
    FieldRig rig;
    QuickTimersSettingsPage page(rig.base.model, &rig.haptics, &rig.commit);
    ASSERT_EQ(page.fields().size(), 3u);
    PresetSettingsField* field = page.fields()[1];
    EXPECT_EQ(field->draft(), "10:00");
    EXPECT_EQ(field->edit()->accessibleName(), "Preset");

    page.show();
    QApplication::setActiveWindow(&page);
    QApplication::processEvents();
    // Counted after the page is shown and active, so a tap caused by opening the window is not
    // taken for the one caused by the pick.
    const int before = rig.taps;
    rig.focus(field->edit());
    EXPECT_EQ(rig.taps, before + 1); // the pick plays the tap
    FieldRig::type(field->edit(), "12");
    QTest::keyClick(field->edit(), Qt::Key_Return);
    // A bare number is read as minutes: 12 becomes 720 seconds and is then shown as 12:00.
    EXPECT_EQ(rig.base.model->presets().presets.get()[1].seconds, 720);
    EXPECT_EQ(field->draft(), "12:00");
    EXPECT_TRUE(rig.prefs().hasStoredValue("vesk.presets"));

    // Refused on Return: marked, kept through one focus loss, then reverted.
    FieldRig::type(field->edit(), "soon");
    QTest::keyClick(field->edit(), Qt::Key_Return);
    EXPECT_TRUE(field->invalid());
    FieldRig::leave(field->edit());
    EXPECT_EQ(field->draft(), "soon");
    rig.focus(field->edit());
    FieldRig::leave(field->edit());
    // The first focus loss used up the one time that refused text is kept, so this second one
    // brings back the stored length.
    EXPECT_EQ(field->draft(), "12:00");
    EXPECT_FALSE(field->invalid());
    EXPECT_EQ(rig.base.model->presets().presets.get()[1].seconds, 720);

    // Refused on leaving too: shaken and marked, the text kept once.
    rig.focus(field->edit());
    FieldRig::type(field->edit(), "abc");
    FieldRig::leave(field->edit());
    EXPECT_TRUE(field->invalid());
    EXPECT_EQ(field->draft(), "abc");
    // The shake is animated and its offset starts from 0, so the test polls for a moved frame
    // instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->shake() != 0; }, 2000)) << "the field shakes";
    rig.focus(field->edit());
    FieldRig::leave(field->edit());
    EXPECT_EQ(field->draft(), "12:00");
    EXPECT_FALSE(field->invalid());
    EXPECT_EQ(rig.base.model->presets().presets.get()[1].seconds, 720);
}

TEST(QuickTimersSettingsPage, ResetRestoresTheBuiltInThreeWithOneTap)
{
    FieldRig rig;
    PresetStore& store = rig.base.model->presets();
    // A copy, so the ids stay usable while update() changes the store.
    const auto presets = store.presets.get();
    store.update(presets[0].id, 5 * 60);
    store.update(presets[1].id, 12 * 60);
    store.update(presets[2].id, 45 * 60);
    // Built after the updates, so reset() starts from a page that shows 5, 12 and 45 minutes.
    QuickTimersSettingsPage page(rig.base.model, &rig.haptics, &rig.commit);
    page.reset();
    ASSERT_EQ(store.presets.get().size(), 3u);
    EXPECT_EQ(store.presets.get()[0].seconds, 300);
    EXPECT_EQ(store.presets.get()[1].seconds, 600);
    EXPECT_EQ(store.presets.get()[2].seconds, 900);
    // One tap for the whole reset, not one for each preset it restores.
    EXPECT_EQ(rig.taps, 1);
    EXPECT_EQ(page.fields()[1]->draft(), "10:00");
}

TEST(QuickTimersSettingsPage, AReducedMotionRefusalOutlinesInsteadOfShaking)
{
    FieldRig rig;
    QuickTimersSettingsPage page(rig.base.model, &rig.haptics, &rig.commit);
    PresetSettingsField* field = page.fields()[0];
    // Set on the field itself and before reject(), which has to find the flag in place when it
    // chooses how to show the refusal.
    DrawPreferences::setFlag(field, DrawPreferences::Flag::reduceMotion, true);
    field->reject();
    EXPECT_TRUE(field->invalid());
    // Waits so that a shake, had one been started, would have time to move the field before the
    // offset is read.
    QTest::qWait(300);
    EXPECT_EQ(field->shake(), 0);
}
