// The ring around the control Tab moved to, in a real top-level window.

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>

#include "KitTestSupport.h"
#include "ui/controls/KeyboardFocusRing.h"
#include "ui/controls/PillButton.h"

using namespace bexo;

TEST(KeyboardFocusRing, TabRingsTheFocusedControlAndAClickTakesTheRingAway)
{
    test::KitApp app;
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* first = new PillButton("Start", PillButton::Style::coral, 44, &window);
    auto* second = new PillButton("Later", PillButton::Style::outline, 34, &window);
    row->addWidget(first);
    row->addWidget(second);
    KeyboardFocusRing ring;
    window.resize(320, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(ring.target());

    QTest::keyClick(&window, Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == first || focused == second);
    EXPECT_EQ(ring.target(), focused);
    ASSERT_TRUE(ring.layer());
    EXPECT_TRUE(ring.layer()->isVisible());
    EXPECT_EQ(ring.layer()->window(), &window);
    // The ring stands just outside the control.
    const QRect control(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    EXPECT_TRUE(ring.layer()->geometry().contains(control));
    EXPECT_FALSE(control.contains(ring.layer()->geometry()));

    // Shift+Tab moves the ring with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), focused);
    EXPECT_EQ(ring.target(), QApplication::focusWidget());

    // A click moves the focus without a ring.
    QWidget* other = QApplication::focusWidget() == first ? second : first;
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(ring.target());
    EXPECT_FALSE(ring.layer()->isVisible());
}
