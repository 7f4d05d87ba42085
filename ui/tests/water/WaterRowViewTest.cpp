/*
 * Checks a water row and its drink menu over a shot model. The row picks one of three layouts from
 * its width, its one-click button logs into the model's water log, and its amount text follows
 * that log. The menu is built from a log's drinks and hands the chosen millilitres to a callback.
 * Opening it from the row is deferred to the next turn of the event loop, so the popup tests
 * process events between the request and the look for a popup.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "QtTestApplication.h"
#include "ui/design/CompositorWatch.h"
#include "ui/controls/ChipButton.h"
#include "ui/testkit/ShotModel.h"
#include "ui/design/ThemeColors.h"
#include "app/tray/PopoverLayout.h"
#include "ui/design/WorkArea.h"
#include "ui/water/DrinkMenu.h"
#include "ui/water/WaterRowView.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct WaterRowViewTest : QtApplicationTest {
    ShotModel shot = ShotModel::make("test.water.row");
};

// Whether `inner` lies wholly inside `outer`.
bool within(const QRectF& inner, const QRectF& outer)
{
    // An empty rectangle counts as not inside, so a part that was never laid out fails the check
    // instead of passing it.
    return !inner.isEmpty() && outer.contains(inner);
}

} // namespace

TEST_F(WaterRowViewTest, NarrowingDropsTheWordThenTheBarAndKeepsTheAmountAndBothButtons)
{
    shot.model->water().setVolumeUnit("ml");
    WaterRowView row(shot.model, "en_GB");
    // The limits are asked of the row itself, since text widths depend on the fonts of the
    // machine.
    const int full = row.widthFor(WaterRowLayout::wordAndBar);
    const int bar = row.widthFor(WaterRowLayout::barOnly);
    struct Case {
        int width;
        WaterRowLayout layout;
        bool word;
        bool barShown;
    };
    // Two cases sit one pixel under a limit. If the full layout needed 300, then 340 would keep
    // the word and 299 would already drop it; one pixel under the bar layout's width drops the bar
    // as well.
    const Case cases[] = {
        { full + 40, WaterRowLayout::wordAndBar, true, true },
        { full - 1, WaterRowLayout::barOnly, false, true },
        { bar - 1, WaterRowLayout::compact, false, false },
    };
    for (const Case& c : cases) {
        row.resize(c.width, WaterRowView::kHeight);
        row.show();
        QApplication::processEvents();
        const QRectF inside(0, 0, row.width(), row.height());
        EXPECT_EQ(row.currentLayout(), c.layout) << c.width;
        EXPECT_EQ(!row.wordRect().isEmpty(), c.word) << c.width;
        EXPECT_EQ(!row.barRect().isEmpty(), c.barShown) << c.width;
        EXPECT_TRUE(within(row.amountRect(), inside)) << c.width;
        EXPECT_TRUE(within(QRectF(row.oneClickButton()->geometry()), inside)) << c.width;
        EXPECT_TRUE(within(QRectF(row.menuButton()->geometry()), inside)) << c.width;
        EXPECT_LE(row.amountRect().right(), row.oneClickButton()->x());
    }
    // The smallest layout sets the minimum width, so a parent layout that respects the hint leaves
    // room for the amount and both buttons.
    EXPECT_EQ(row.minimumSizeHint().width(), row.widthFor(WaterRowLayout::compact));
}

TEST_F(WaterRowViewTest, TheOneClickButtonLogsTheDefaultDrinkAndTheRowFollows)
{
    shot.model->water().setVolumeUnit("ml");
    WaterRowView row(shot.model, "en_GB");
    row.resize(336, WaterRowView::kHeight);
    row.show();
    EXPECT_EQ(row.content().amount, "0 L / 2 L");
    QTest::mouseClick(row.oneClickButton(), Qt::LeftButton);
    // `drunk` is optional and may be unset before the first drink, hence the fallback to 0. The
    // default glass is 250 ml, which the row shows as 0.25 L.
    EXPECT_EQ(shot.model->water().log->drunk.value_or(0), 250);
    EXPECT_EQ(row.content().amount, "0.25 L / 2 L");
    EXPECT_EQ(row.oneClickButton()->accessibleName().toStdString(), "Log Glass");
}

TEST_F(WaterRowViewTest, TheMenuHoldsASubmenuPerDrinkAndEachEntryLogs)
{
    WaterLog log = WaterLog::fresh("1970-01-01");
    log.volumeUnit = "ml";
    // One drink of the user's own. The glass is offered beside it, which makes two entries in the
    // menu.
    log.drinks = std::vector<Drink> { { Uuid::random(), "Flask", 750 } };
    std::vector<int> logged;
    // The caller owns the menu. `logged` is declared first and so outlives the callback that
    // refers to it.
    std::unique_ptr<QMenu> menu(
        DrinkMenu::make(drinkItems(log, "en_GB", TextLanguage::english, [&](int ml) { logged.push_back(ml); })));
    const auto entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    ASSERT_NE(entries[0]->menu(), nullptr); // the glass has its parts too
    EXPECT_EQ(entries[0]->text().toStdString(), "Glass \u00B7 250 ml");
    ASSERT_NE(entries[1]->menu(), nullptr);
    EXPECT_EQ(entries[1]->text().toStdString(), "Flask \u00B7 750 ml");
    const auto glass = entries[0]->menu()->actions();
    ASSERT_EQ(glass.size(), 5);
    const auto sub = entries[1]->menu()->actions();
    ASSERT_EQ(sub.size(), 5);
    EXPECT_TRUE(sub[1]->isSeparator());
    EXPECT_EQ(sub[0]->text().toStdString(), "Flask \u00B7 750 ml");
    glass[0]->trigger();
    glass[3]->trigger();
    sub[0]->trigger();
    sub[4]->trigger();
    // Entry 0 is the whole drink and entry 1 a separator; the parts follow. Entry 3 is a half, 250
    // / 2 = 125, and entry 4 three quarters, 750 × 3 / 4 = 562.5, which is logged as 562.
    EXPECT_EQ(logged, (std::vector<int> { 250, 125, 750, 562 }));
}

// The menu and its submenus wear the kit's card, not the desktop's plain menu.
TEST_F(WaterRowViewTest, TheMenuWearsTheKitsLook)
{
    WaterLog log = WaterLog::fresh("1970-01-01");
    std::unique_ptr<QMenu> menu(DrinkMenu::make(drinkItems(log, "en_GB", TextLanguage::english, [](int) {})));
    // With no drinks added, the first entry is the glass, whose submenu must carry the same look
    // as the menu itself.
    for (QMenu* m : { menu.get(), menu->actions().at(0)->menu() }) {
        ASSERT_TRUE(m);
        // The style sheet is searched for the colour as text, so the name must be in the same
        // form, with alpha, and taken for the appearance in force now.
        const QString paper = ThemeColors::color(DesignTokens::Swatches::paperCard, ThemeColors::systemAppearance()).name(QColor::HexArgb);
        EXPECT_TRUE(m->styleSheet().contains(paper)) << m->styleSheet().toStdString();
        EXPECT_TRUE(m->styleSheet().contains("border-radius"));
        // See-through with a compositor, cut to its card without one.
        EXPECT_EQ(m->testAttribute(Qt::WA_TranslucentBackground), CompositorWatch::instance().compositing());
        EXPECT_TRUE(m->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
}

TEST_F(WaterRowViewTest, TheMenuPopsUpUnderTheButtonOnTheNextTurnAndNotOnceTheButtonIsGone)
{
    WaterRowView row(shot.model, "en_GB");
    row.resize(336, WaterRowView::kHeight);
    row.show();
    QApplication::processEvents();
    row.openDrinkMenu();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // not yet
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QPoint corner = row.menuButton()->mapToGlobal(QPoint(0, row.menuButton()->height()));
    EXPECT_EQ(menu->pos().y(), corner.y() + DrinkMenu::kDrop);
    // Closed before the next part, which would otherwise find this popup still active.
    menu->close();
    QApplication::processEvents();

    row.openDrinkMenu();
    // The row is hidden between the request and the turn that would open the menu, so the pending
    // request has to come to nothing.
    row.hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    auto gone = std::make_unique<WaterRowView>(shot.model, "en_GB");
    gone->show();
    gone->openDrinkMenu();
    // Here the row is destroyed with a request pending. The next turn must neither open a menu nor
    // touch the row that is gone.
    gone.reset();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(WaterRowViewTest, TheMenuOfARowAtTheScreensRightEdgeKeepsTheMarginFromIt)
{
    WaterRowView row(shot.model, "en_GB");
    row.resize(336, WaterRowView::kHeight);
    row.show();
    // The work area is taken from the row's own screen, so the edge is the right one with several
    // screens.
    const QRect area = WorkArea::of(row.screen());
    // The row's right end at the screen's, as in a popover at the edge.
    row.move(area.right() + 1 - row.width(), area.top() + 100);
    QApplication::processEvents();
    row.openDrinkMenu();
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QRect frame = menu->geometry();
    // QRect::right() is the last pixel inside, one less than the edge. For an area from 0 that is
    // 1920 wide it gives 1919, so 1 is added on both sides to compare edges, the area's being
    // moved in by the inset.
    EXPECT_LE(frame.right() + 1, area.right() + 1 - int(PopoverLayout::edgeInset))
        << frame.right() << " in an area to " << area.right();
    // The shift away from the right edge must not push the menu past the margin on the left.
    EXPECT_GE(frame.left(), area.left() + int(PopoverLayout::edgeInset));
    // The menu gives way sideways only: its top is still the usual drop below the button.
    EXPECT_EQ(frame.top(), row.menuButton()->mapToGlobal(QPoint(0, row.menuButton()->height())).y() + DrinkMenu::kDrop);
    menu->close();
    QApplication::processEvents();
}
