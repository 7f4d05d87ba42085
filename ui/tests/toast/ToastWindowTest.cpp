/*
 * Fills a toast model step by step, has a toast window measure its height at a fixed width of 300
 * for three texts, then presents the window and hides it again. Nothing here may take focus or
 * input, so the window's flags are read before it is shown, and the focus window is compared
 * after.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include "QtTestApplication.h"
#include "app/toast/PanelToastController.h"
#include "ui/toast/ToastWindow.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct ToastWindowTest : QtApplicationTest { };

} // namespace

TEST_F(ToastWindowTest, TheWindowNeverTakesFocusOrClicksAndGrowsWithItsText)
{
    ToastModel model;
    ToastWindow window(model);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));

    model.title = "Keeping your computer awake";
    const double oneLine = window.measuredHeight(model, 300);
    model.detail = "Your computer can sleep again.";
    const double twoLines = window.measuredHeight(model, 300);
    // The detail set above stays in the model, so the extra height over the two-line case can come
    // only from the title, which at 200 letters is far wider than 300.
    model.title = std::string(200, 'w') + " wraps";
    const double wrapped = window.measuredHeight(model, 300);
    EXPECT_GT(oneLine, 24);
    EXPECT_GT(twoLines, oneLine + 10);
    EXPECT_GT(wrapped, twoLines + 10);

    const auto area = window.availableArea();
    ASSERT_TRUE(area);
    window.present(PanelToastController::placement(*area, oneLine));
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(QGuiApplication::focusWindow(), window.windowHandle());
    EXPECT_EQ(window.width(), 300);
    window.orderOut();
    EXPECT_FALSE(window.isVisible());
}
