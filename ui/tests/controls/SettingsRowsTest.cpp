/*
 * Drives the settings rows, the section box, the step chip and the segmented picker with synthetic
 * clicks, wheel events and accessibility actions, then checks what comes out: the bound variable,
 * the callback's count and the haptics played. Every test makes a KitApp first, because widgets
 * need the application. The tests that count ticks add a HapticsScope, which points the
 * process-wide haptics at a recorder until the test ends. Each bound local is declared before the
 * row or chip made over it, which reads and writes that variable directly.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "KitTestSupport.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/LinkRow.h"
#include "ui/controls/RadioRow.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SettingLabel.h"
#include "ui/controls/SectionBox.h"
#include "ui/controls/StepChip.h"
#include "ui/controls/KitSwitch.h"
#include "ui/controls/ToggleRow.h"

using namespace bexo;
using S = DesignTokens::Swatches;

namespace {

// Integer centre, rounded down: a 340 by 44 widget gives (169, 21).
QPoint middle(const QWidget& w)
{
    return w.rect().center();
}

} // namespace

TEST(SettingsRowsTest, ToggleRowFlipsOnAClickAnywhereAndADisabledOneOnlyHovers)
{
    test::KitApp app;
    test::HapticsScope scope;
    bool on = false;
    ToggleRow row(
        std::string("drop"), S::mint, "Water reminder", QString("A gentle nudge."), Binding<bool>::over(on), false);
    // The row gives its own height for the width, so the test does not depend on how much room the
    // label and detail take.
    row.resize(340, row.heightForWidth(340));
    row.show();
    // The point is 40 inside the row proper and 3 below its top edge, so the row itself has to
    // take the click, not the switch.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(HoverRow::overhang + 40, 3)); // empty space
    EXPECT_TRUE(on);
    EXPECT_TRUE(row.switchView()->isOn());
    // ASSERT, not EXPECT: the next line reads the first entry, which must exist.
    ASSERT_EQ(scope.haptics.played.size(), 1u);
    EXPECT_EQ(scope.haptics.played[0].first, HapticPattern::levelChange);
    EXPECT_EQ(row.spokenValue(), "On");
    EXPECT_EQ(row.accessibleName(), "Water reminder");
    EXPECT_EQ(row.accessibleDescription(), "A gentle nudge.");
    // The highlight's overhang is not the row: no click there.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(2, 10));
    // A click taken here would have flipped the value back to false, so a value still true means
    // the click was ignored.
    EXPECT_TRUE(on);

    // Starts true so that a wrongly accepted click would show as false.
    bool locked = true;
    ToggleRow disabled(std::nullopt, S::paperCard, "Locked", std::nullopt, Binding<bool>::over(locked), true);
    disabled.resize(340, disabled.heightForWidth(340));
    disabled.show();
    QTest::mouseClick(&disabled, Qt::LeftButton, {}, middle(disabled));
    EXPECT_TRUE(locked);
    EXPECT_TRUE(disabled.switchView()->disabledLook());
    // Disabled stops the click but not the hover, so the highlight still follows the pointer.
    QTest::mouseMove(&disabled, middle(disabled));
    EXPECT_TRUE(disabled.hovering());
    EXPECT_EQ(disabled.spokenValue(), "On");
    // Without an icon the label starts at the row's leading edge.
    EXPECT_EQ(disabled.icon(), nullptr);
    // The widget is wider than its visible row by the overhang, so the leading edge is at x =
    // overhang and not at 0.
    EXPECT_EQ(disabled.label()->x(), HoverRow::overhang);
    EXPECT_EQ(disabled.label()->detailLabel(), nullptr);
}

TEST(SettingsRowsTest, LinkRowShowsItsValueOnlyWhenItHasOneAndRunsItsAction)
{
    test::KitApp app;
    int opened = 0;
    LinkRow withValue("speaker.wave.2", S::coralWash, "Sound", QString("Bright bell"), [&] { ++opened; });
    // An empty value counts as none: the row makes no label at all instead of a blank one.
    LinkRow empty("keyboard", S::paperCard, "Shortcuts", QString(""), [] {});
    ASSERT_NE(withValue.valueLabel(), nullptr);
    EXPECT_EQ(withValue.valueLabel()->text(), "Bright bell");
    EXPECT_EQ(empty.valueLabel(), nullptr);
    withValue.resize(340, 44);
    withValue.show();
    QTest::mouseClick(&withValue, Qt::LeftButton, {}, middle(withValue));
    EXPECT_EQ(opened, 1);
}

TEST(SettingsRowsTest, SectionDrawsOnlyWhatItIsGiven)
{
    test::KitApp app;
    // Unlike the link row's value, a section's title and footer are judged by presence, not by
    // content: nullopt makes no label, an empty string still makes one.
    SectionBox bare(std::nullopt, std::nullopt);
    EXPECT_EQ(bare.titleLabel(), nullptr);
    EXPECT_EQ(bare.footerLabel(), nullptr);
    SectionBox empty(QString(""), QString(""));
    ASSERT_NE(empty.titleLabel(), nullptr);
    ASSERT_NE(empty.footerLabel(), nullptr);

    // A row that hovers reaches past the card's padding by its overhang;
    // others span the padded width.
    SectionBox section(QString("General"), std::nullopt);
    bool flag = false;
    auto* toggle = new ToggleRow(std::nullopt, S::paperCard, "One", std::nullopt, Binding<bool>::over(flag), false);
    auto* control = new ControlRow(
        "clock", S::paperCard, "Every", std::nullopt, new SegmentedControl({ "15", "30" }, 0, [](std::size_t) {}));
    section.addRow(toggle);
    section.addRow(control);
    section.resize(360, section.heightForWidth(360));
    section.show();
    EXPECT_EQ(control->x(), SectionBox::cardHorizontalPadding);
    EXPECT_EQ(control->width(), 360 - 2 * SectionBox::cardHorizontalPadding);
    // The shift to the left and the label's own inset cancel out: a label at x = overhang inside
    // the toggle lands on the card's padding, in line with rows that do not hover.
    EXPECT_EQ(toggle->x(), SectionBox::cardHorizontalPadding - HoverRow::overhang);
    EXPECT_EQ(toggle->width(), control->width() + 2 * HoverRow::overhang);
    // The control row's control takes the row's width.
    EXPECT_EQ(control->control()->width(), control->width());
}

TEST(SettingsRowsTest, StepChipClampsItsButtonsAndScrollStepsAndTicksOnlyOnChanges)
{
    test::KitApp app;
    test::HapticsScope scope;
    // Starts on the upper bound, so the first press of plus is one that must be clamped.
    int minutes = 60;
    StepChip chip("Focus", "Focus min", Binding<int>::over(minutes), { 5, 60 }, S::coralWash);
    chip.resize(120, chip.sizeHint().height());
    chip.show();
    EXPECT_EQ(chip.height(), 44 + 18);
    EXPECT_EQ(chip.toolTip(), "Focus");
    EXPECT_FALSE(chip.plusButton()->isVisible());
    // Stands in for the pointer entering the chip; the buttons are hidden until then and could not
    // be clicked.
    chip.showHover(true);
    ASSERT_TRUE(chip.plusButton()->isVisible());
    QTest::mouseClick(chip.plusButton(), Qt::LeftButton);
    EXPECT_EQ(minutes, 60);
    // The clamped press left the value at 60, and an unchanged value plays nothing.
    EXPECT_TRUE(scope.haptics.played.empty());
    QTest::mouseClick(chip.minusButton(), Qt::LeftButton);
    EXPECT_EQ(minutes, 59);
    EXPECT_EQ(scope.haptics.played.size(), 1u);

    // A wheel notch over the chip is one step.
    const QPoint at(60, 20);
    // An angle of 120 is one notch of an ordinary wheel. The pixel delta is empty and there is no
    // phase, as with a mouse and unlike a trackpad.
    QWheelEvent up(QPointF(at), QPointF(chip.mapToGlobal(at)), {}, { 0, 120 }, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chip, &up);
    EXPECT_EQ(minutes, 60);
    // The second notch meets the bound: the value stays 60 and the count stays 2, one tick for the
    // minus button and one for the first notch.
    QApplication::sendEvent(&chip, &up);
    EXPECT_EQ(minutes, 60);
    EXPECT_EQ(scope.haptics.played.size(), 2u);

    // A bound value from outside the range: the first step writes the bound.
    int low = 0;
    StepChip lowChip("Break", "Break", Binding<int>::over(low), { 5, 60 }, S::mint);
    // The request is clamped before it is written: -1 is below the range of 5 to 60, so 5 is
    // stored and the variable rises from 0 although the request went down.
    lowChip.set(-1);
    EXPECT_EQ(low, 5);
}

TEST(SettingsRowsTest, SegmentedReportsEveryPickAndRadioRowRunsItsAction)
{
    test::KitApp app;
    std::vector<std::size_t> picks;
    SegmentedControl picker({ "30 min", "45 min", "60 min" }, std::nullopt, [&](std::size_t i) { picks.push_back(i); });
    picker.resize(300, SegmentedControl::totalHeight);
    picker.show();
    EXPECT_EQ(picker.height(), 32);
    // The last segment is clicked twice on purpose. Since the control does not move its own
    // selection, the repeat is reported like a first pick.
    for (std::size_t i : { 0u, 2u, 2u })
        QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.segmentRect(i).center().toPoint());
    EXPECT_EQ(picks, (std::vector<std::size_t> { 0, 2, 2 }));
    EXPECT_EQ(picker.selection(), std::nullopt); // the caller changes it
    EXPECT_DOUBLE_EQ(picker.segmentRect(0).width(), picker.segmentRect(2).width());
    EXPECT_DOUBLE_EQ(picker.segmentRect(0).height(), 26);

    int chosen = 0;
    // The first flag is the checked state and the second disables the row.
    RadioRow radio("Bright bell", false, false, [&] { ++chosen; });
    RadioRow off("Soft bell", false, true, [&] { ++chosen; });
    radio.resize(200, 28);
    off.resize(200, 28);
    radio.show();
    off.show();
    QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(150, 14));
    QTest::mouseClick(&off, Qt::LeftButton, {}, QPoint(150, 14));
    // Both rows raise the same counter, so a click taken by the disabled one would have made it 2.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(radio.height(), 28);
}

TEST(SettingsRowsTest, AssistiveTechnologyHearsOneElementPerRowAndChip)
{
    test::KitApp app;
    test::HapticsScope scope;
    bool on = true;
    ToggleRow row(
        std::string("bell"), S::paperCard, "Sound", QString("Rings at the end"), Binding<bool>::over(on), false);
    // The row is never shown here: its accessible interface answers without a visible window.
    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
    EXPECT_EQ(toggle->text(QAccessible::Name), "Sound");
    EXPECT_EQ(toggle->text(QAccessible::Description), "Rings at the end");
    EXPECT_EQ(toggle->text(QAccessible::Value), "On");
    EXPECT_TRUE(toggle->state().checked);
    // The label and switch inside the row are not exposed as children, so a screen reader meets
    // one element that carries name, description and value.
    EXPECT_EQ(toggle->childCount(), 0);
    // The action writes through the same binding as a click, and the spoken value follows it.
    toggle->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(on);
    EXPECT_EQ(toggle->text(QAccessible::Value), "Off");

    // A disabled row still reads its value and offers no action.
    bool locked = true;
    ToggleRow disabled(std::nullopt, S::paperCard, "Locked", std::nullopt, Binding<bool>::over(locked), true);
    QAccessibleInterface* still = QAccessible::queryAccessibleInterface(&disabled);
    EXPECT_EQ(still->text(QAccessible::Value), "On");
    EXPECT_TRUE(still->actionInterface()->actionNames().isEmpty());

    // The chip is adjustable by one; at its bound an increment is silent.
    int minutes = 59;
    StepChip chip("Focus", "Focus min", Binding<int>::over(minutes), { 5, 60 }, S::coralWash);
    QAccessibleInterface* well = QAccessible::queryAccessibleInterface(&chip);
    EXPECT_EQ(well->role(), QAccessible::SpinBox);
    EXPECT_EQ(well->text(QAccessible::Name), "Focus");
    EXPECT_EQ(well->childCount(), 0);
    // Counted from here, because the toggle above shares the recorder and may have played already.
    const std::size_t ticks = scope.haptics.played.size();
    // Two increments from 59: the first reaches 60 and ticks, the second is clamped and silent,
    // which leaves exactly one more tick.
    for (int i = 0; i < 2; ++i) well->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(minutes, 60);
    EXPECT_EQ(well->text(QAccessible::Value), "60");
    EXPECT_EQ(scope.haptics.played.size(), ticks + 1);

    RadioRow radio("Bright bell", true, false, [] {});
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&radio)->state().checked);

    // Each segment is a radio button of its own; pressing one picks it.
    std::vector<std::size_t> picks;
    // On the heap so that the test can delete it midway and look at what is left of its
    // interfaces.
    auto* picker = new SegmentedControl({ "ml", "oz" }, 1, [&](std::size_t i) { picks.push_back(i); });
    picker->resize(200, SegmentedControl::totalHeight);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(picker);
    ASSERT_EQ(group->childCount(), 2);
    QAccessibleInterface* oz = group->child(1);
    EXPECT_EQ(oz->role(), QAccessible::RadioButton);
    EXPECT_EQ(oz->text(QAccessible::Name), "oz");
    EXPECT_TRUE(oz->state().checked);
    EXPECT_FALSE(group->child(0)->state().checked);
    EXPECT_EQ(oz->parent(), group);
    // Keep the id, not the pointer: once the picker is deleted, both group and oz dangle and only
    // the id may still be looked up.
    const QAccessible::Id ozId = QAccessible::uniqueId(oz); // as a screen reader's bridge asks
    group->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(picks, (std::vector<std::size_t> { 0 }));
    delete picker; // its interfaces go with it
    EXPECT_EQ(QAccessible::accessibleInterface(ozId), nullptr);
    QAccessible::deleteAccessibleInterface(ozId); // an id already gone is ignored
}
