/*
 * Checks how Qt key codes and modifiers map to the numeric codes stored for hotkeys, then how the
 * capture view reports presses. The view gets synthetic key events through sendEvent, so it needs
 * no window or focus, and its onEvent callback appends a code and modifier pair to a list that the
 * test inspects.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "QtTestApplication.h"
#include "ui/hotkeys/HotkeyCaptureView.h"

using namespace bexo;

TEST(QtKeyCodes, QtKeysMapBackToTheStoredCodes)
{
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_T), 17u);
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_J), 38u);
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_Period), 47u);
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_Backspace), 51u);
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_Delete), 117u);
    EXPECT_EQ(QtKeyCodes::storedKeyCode(Qt::Key_F12), 111u);
    EXPECT_FALSE(QtKeyCodes::storedKeyCode(Qt::Key_Control));
    // Modifier bits add up: Control is 0x1000, as in the recorded press below, and Alt adds 0x800,
    // which gives 0x1800, or 6144.
    EXPECT_EQ(QtKeyCodes::storedModifiers(Qt::ControlModifier | Qt::AltModifier), 6144u);
    EXPECT_EQ(QtKeyCodes::storedModifiers(Qt::MetaModifier | Qt::ShiftModifier), 0x300u);
}

TEST(HotkeyCaptureView, ForwardsEachPressOnceAndOnlyWhileActive)
{
    bexo::testing::sharedApplication();
    HotkeyCaptureView view;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seen;
    view.onEvent = [&](std::uint32_t code, std::uint32_t mods) { seen.emplace_back(code, mods); };

    QKeyEvent inactive(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier);
    QApplication::sendEvent(&view, &inactive);
    EXPECT_TRUE(seen.empty());

    view.setActive(true);
    // The override and the press both carry Ctrl+Q and timestamp 100, as for one physical press,
    // and together must give one entry.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
    override.setTimestamp(100);
    QApplication::sendEvent(&view, &override);
    EXPECT_TRUE(override.isAccepted()); // Ctrl+Q is recorded, not run
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    press.setTimestamp(100);
    QApplication::sendEvent(&view, &press);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<std::uint32_t, std::uint32_t> { 12u, 0x1000u }));
    view.setActive(false);
}
