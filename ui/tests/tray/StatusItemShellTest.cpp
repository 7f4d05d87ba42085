/*
 * Builds a status item shell over a rig's timer model and follows its two forms, the tray icon and
 * the chip. Mouse events sent to the chip reach the popover through the shell's controller, whose
 * button keeps the last drawing with its tint and tooltip. The tests compare what the tray icon,
 * the chip and that drawing show after a click, a palette change, or a tray coming and going. The
 * palette belongs to the application, so the test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>

#include "QtTestApplication.h"
#include "app/tray/StatusItemController.h"
#include "model/ModelActionRig.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/PopoverController.h"
#include "ui/shell/AppIcon.h"
#include "ui/tray/StatusChip.h"
#include "ui/tray/StatusItemShell.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct StatusItemShellTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;

    void SetUp() override
    {
        model = rig.build(false);
        // These flags are set before a test builds its shell, so the shell starts on a model where
        // the welcome and both notes already count as seen.
        model->onboarding().welcomeSeen = true;
        model->onboarding().newLookNoteSeen = true;
        model->onboarding().featuresNoteSeen = true;
    }
    void mouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
    {
        // The button that caused the event is the left one for press and release alike, while
        // `buttons` is the state afterwards: still held after a press, none after a release.
        QMouseEvent event(
            type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event may live on the stack and a test can
        // check the effect on its next line.
        QCoreApplication::sendEvent(target, &event);
    }
};

} // namespace

TEST_F(StatusItemShellTest, TheTrayOffersOpenSettingsAndQuitAndShowsTheImage)
{
    StatusItemShell shell(*model, StatusItemShell::ChipMode::never);
    ASSERT_NE(shell.trayIcon()->contextMenu(), nullptr);
    const auto actions = shell.trayIcon()->contextMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Open Bexo");
    EXPECT_EQ(actions[1]->text(), "Settings…");
    EXPECT_EQ(actions[2]->text(), "Quit Bexo");
    // The kit's menu, not the desktop's plain one, from the moment it opens.
    QMenu* menu = shell.trayIcon()->contextMenu();
    // Emitted by hand, so whatever dresses the menu on opening runs without a popup being put on
    // the screen.
    Q_EMIT menu->aboutToShow();
    // Without a compositor it is cut to its card rather than see-through.
    EXPECT_EQ(menu->testAttribute(Qt::WA_TranslucentBackground), CompositorWatch::instance().compositing());
    // The mask is expected with or without a compositor; only the translucency above depends on
    // one.
    EXPECT_TRUE(menu->findChild<RoundedWindowMask*>());
    EXPECT_TRUE(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(menu->styleSheet().contains("border-radius"));
    // The first redraw already gave the icon its image and the tooltip.
    EXPECT_FALSE(shell.trayIcon()->icon().isNull());
    EXPECT_EQ(shell.trayIcon()->toolTip(), "Bexo");
    EXPECT_FALSE(shell.chipShown());
    EXPECT_FALSE(appIcon().isNull());
}

TEST_F(StatusItemShellTest, AClickOnTheChipOpensThePopoverUnderIt)
{
    StatusItemShell shell(*model, StatusItemShell::ChipMode::always);
    shell.show();
    StatusChip* chip = shell.chip();
    ASSERT_TRUE(chip->isVisible());
    EXPECT_EQ(chip->y(), 0);
    EXPECT_EQ(chip->toolTip(), "Bexo");

    const QPoint centre = chip->rect().center();
    // A sent event does not move the real pointer, so the cursor is placed where the click claims
    // to be, for code that asks for its position.
    QCursor::setPos(chip->mapToGlobal(centre));
    mouse(chip, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    // The press starts the pull gesture and the release ends it. A release on the chip itself must
    // leave the popover open.
    EXPECT_TRUE(shell.controller().pullGestureOpen());
    mouse(chip, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    EXPECT_FALSE(shell.controller().pullGestureOpen());
    ASSERT_TRUE(shell.popover().isVisible());
    EXPECT_FALSE(shell.popover().mode().isConfirm());
    // The panel holds the popover's menu.
    EXPECT_TRUE(shell.popover().panel()->findChild<PopoverView*>());
}

TEST_F(StatusItemShellTest, AnAppearanceSwitchRedrawsWithTheOtherTint)
{
    StatusItemShell shell(*model, StatusItemShell::ChipMode::always);
    // A reference, not a copy: the checks after the palette change read the button's current
    // state.
    const TrayIcon& button = shell.controller().button();
    const bool before = button.trayDark;
    QPalette palette = QGuiApplication::palette();
    const QPalette saved = palette;
    // The opposite of the current look is chosen, so the switch happens on a light or a dark
    // desktop: a dark start gets a white window colour, a light start a black one.
    palette.setColor(QPalette::Window, before ? QColor(Qt::white) : QColor(Qt::black));
    QGuiApplication::setPalette(palette);
    // Lets the events of the palette change be handled before the button is read.
    QCoreApplication::processEvents();
    EXPECT_NE(button.trayDark, before);
    EXPECT_EQ(button.lastDrawing()->image.tint, accentTrayColor(model->settings().accent.get(), button.trayDark));
    QGuiApplication::setPalette(saved);
    QCoreApplication::processEvents();
}

TEST_F(StatusItemShellTest, OneStatusItemShowsTheChipGoesOnceATrayEmbedsTheIcon)
{
    // Asked for, the chip is the only item.
    {
        // The inner scope destroys this shell before the automatic one is built, so two shells
        // never show items at once.
        StatusItemShell shell(*model, StatusItemShell::ChipMode::always);
        shell.show();
        EXPECT_TRUE(shell.chip()->isVisible());
        EXPECT_FALSE(shell.trayIcon()->isVisible());
        // With the chip asked for, a tray that embeds the icon changes nothing.
        shell.followTray(true);
        EXPECT_TRUE(shell.chip()->isVisible());
        EXPECT_FALSE(shell.trayIcon()->isVisible());
    }
    // The automatic choice: no tray here, so the chip stands in until one
    // starts, and comes back when it goes.
    StatusItemShell shell(*model, StatusItemShell::ChipMode::automatic);
    shell.show();
    // The steps below start from a session without a tray. With one present the chip would not
    // have to stand in, so the test stops here.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_TRUE(shell.chip()->isVisible());
    EXPECT_TRUE(shell.trayIcon()->isVisible()) << "offered, for a tray that starts later";
    shell.followTray(true);
    EXPECT_FALSE(shell.chip()->isVisible());
    EXPECT_FALSE(shell.chipShown());
    EXPECT_TRUE(shell.trayIcon()->isVisible());
    // What changed while the tray showed the icon is on the chip when it
    // comes back.
    const QString before = shell.chip()->toolTip();
    addSlot(*model, *rig.clock, TimerPhase::running, 600);
    // Redraws directly instead of waiting for a tick, while the chip is hidden.
    shell.controller().button().refreshButton();
    const QString now = QString::fromStdString(shell.controller().button().lastDrawing()->toolTip);
    // Without a changed tooltip the comparison after the chip returns would pass even for a stale
    // chip.
    ASSERT_NE(now, before);
    shell.followTray(false);
    EXPECT_TRUE(shell.chip()->isVisible());
    EXPECT_EQ(shell.chip()->toolTip(), now);
    EXPECT_EQ(shell.chip()->accessibleName(), now);
}
