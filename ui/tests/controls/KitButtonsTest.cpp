/*
 * Checks the kit's buttons for their size, pressed look, clickable shape and haptic ticks. Clicks
 * are sent to chosen points and counted by a QSignalSpy, so a point outside the shape shows up as
 * a missing count. HapticsScope records the ticks played and holds the setting that turns them
 * off, while showState() gives the pressed look without a mouse. Each test creates its KitApp
 * before any widget, because Qt widgets need an application object first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "KitTestSupport.h"
#include "app/settings/StoredSettings.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/ChipButton.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/PillButton.h"
#include "ui/controls/SquareIconButton.h"
#include "ui/controls/TileFillButton.h"
#include "ui/design/DrawPreferences.h"

using namespace bexo;

TEST(KitButtonsTest, KeyPillTakesItsBaseInLayoutSinksAndTicksOncePerPress)
{
    test::KitApp app;
    test::HapticsScope scope;
    PillButton key("Start", PillButton::Style::coral, 44);
    // The 44 passed in is the face alone; the base below it adds 4 to the layout height.
    EXPECT_EQ(key.sizeHint().height(), 48);
    key.resize(200, 48);
    key.show();
    QSignalSpy clicks(&key, &QAbstractButton::clicked);

    QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(100, 20));
    // An ASSERT, since the next line reads the first entry.
    ASSERT_EQ(scope.haptics.played.size(), 1u);
    EXPECT_EQ(scope.haptics.played[0].first, HapticPattern::alignment);
    // The face sinks over time, so this polls for up to 200 x 10 ms = 2 s and stops as soon as it
    // is nearly down.
    for (int i = 0; i < 200 && key.faceOffset() < 2.99; ++i) QTest::qWait(10);
    EXPECT_NEAR(key.faceOffset(), 3, 0.01);
    QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(scope.haptics.played.size(), 1u); // none on release

    // The same motion with haptics switched off, and no tick.
    scope.prefs.setBool(SettingsKeys::pullHaptics, false);
    // The button was built before the setting changed, so the switch has to reach a living button.
    QTest::mouseClick(&key, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(scope.haptics.played.size(), 1u);
    // The base under the face takes no clicks.
    QTest::mouseClick(&key, Qt::LeftButton, {}, QPoint(100, 46));
    // 46 lies below the 44 tall face but inside the 48 tall widget, so the count stays at 2.
    EXPECT_EQ(clicks.count(), 2);
}

TEST(KitButtonsTest, OutlinePillShrinksWhilePressedUnlessMotionIsReduced)
{
    test::KitApp app;
    test::HapticsScope scope;
    PillButton outline("Later", PillButton::Style::outline, 34);
    EXPECT_EQ(outline.sizeHint().height(), 34);
    outline.showState(true, false);
    EXPECT_DOUBLE_EQ(outline.currentScale(), 0.96);
    // The pressed look is still on, so the return to 1.0 comes from the flag alone.
    DrawPreferences::setFlag(&outline, DrawPreferences::Flag::reduceMotion, true);
    EXPECT_DOUBLE_EQ(outline.currentScale(), 1.0);
    outline.resize(120, 34);
    outline.show();
    QTest::mouseClick(&outline, Qt::LeftButton, {}, QPoint(60, 17));
    EXPECT_TRUE(scope.haptics.played.empty()); // the flat look never ticks

    PressScaleButton plain(ButtonLabel::textOnly("Plain", DesignTokens::Fonts::label(12)));
    plain.showState(true, false);
    EXPECT_DOUBLE_EQ(plain.currentScale(), 0.97);
    DrawPreferences::setFlag(&plain, DrawPreferences::Flag::reduceMotion, true);
    EXPECT_DOUBLE_EQ(plain.currentScale(), 1.0);
    TileFillButton tile("Go", DesignTokens::Swatches::coral, DesignTokens::Swatches::onAccent, 40);
    EXPECT_EQ(tile.sizeHint().height(), 40);
}

TEST(KitButtonsTest, IconButtonIsACircleOfItsSizeWithItsLabel)
{
    test::KitApp app;
    IconButton stop("stop.fill", "Stop", 30);
    EXPECT_EQ(stop.size(), QSize(30, 30));
    // 9.6 is 0.32 of the 30 point size.
    EXPECT_DOUBLE_EQ(IconButton::symbolSize(30), 9.6);
    EXPECT_DOUBLE_EQ(stop.label().symbolSize, 9.6);
    EXPECT_EQ(stop.accessibleName(), "Stop");
    EXPECT_EQ(stop.toolTip(), "Stop");
    stop.show();
    QSignalSpy clicks(&stop, &QAbstractButton::clicked);
    // From (1, 1) to the centre is 14 across and 14 down, about 19.8, more than the radius of 15.
    // Only the second click counts.
    QTest::mouseClick(&stop, Qt::LeftButton, {}, QPoint(1, 1)); // corner, outside the circle
    QTest::mouseClick(&stop, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(KitButtonsTest, ChipAndSquareAreTheirFixedHeightsAndClickOnTheirShape)
{
    test::KitApp app;
    auto label = ButtonLabel::textOnly("Park a thought", DesignTokens::Fonts::label(12));
    label.horizontalPadding = 12;
    ChipButton chip(label, false);
    EXPECT_EQ(chip.sizeHint().height(), 28);
    SquareIconButton square(ButtonLabel::symbolOnly("questionmark", 12, DesignTokens::Weight::bold), false);
    EXPECT_EQ(square.size(), QSize(30, 30));
    square.show();
    QSignalSpy clicks(&square, &QAbstractButton::clicked);
    // The point is inside the 30 x 30 widget, so the button receives the event and has to turn it
    // down by its shape.
    QTest::mouseClick(&square, Qt::LeftButton, {}, QPoint(1, 1)); // the rounded corner
    QTest::mouseClick(&square, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(clicks.count(), 1);
}
