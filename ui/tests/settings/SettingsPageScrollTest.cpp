// The settings page as the running popover holds it: in the popover's root
// view, in a window of its own, scrolling inside its own height.

#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "QtTestApplication.h"
#include "app/settings/SettingsTexts.h"
#include "core/text/TextLookup.h"
#include "ui/controls/LinkRow.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using bexo::testing::AppScope;

namespace {

struct PopoverSettings {
    AppScope scope;
    ShotModel shot = ShotModel::make("settings.scroll.test");
    QWidget window;
    PopoverView* view = nullptr;

    PopoverSettings()
    {
        TextTables::setCurrentLanguage(TextLanguage::english);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        PopoverRootContext context;
        context.model = shot.model.get();
        context.onDismiss = context.onStart = context.onCancel = [] {};
        context.onRelayout = [](double) {};
        context.onSettingsOpen = [](bool) {};
        context.startOnSettings = true;
        QWidget* root = makePopoverRoot(context);
        layout->addWidget(root);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        view = root->findChild<PopoverView*>();
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
    }
    SettingsPageView& page() { return *view->settingsPage(); }
    QScrollArea& scroll() { return *page().scrollArea(); }
    LinkRow* row(std::string_view title)
    {
        const QString wanted = QString::fromStdString(settingsText(title));
        for (LinkRow* row : page().findChildren<LinkRow*>())
            if (row->accessibleName() == wanted && row->isVisible()) return row;
        return nullptr;
    }
};

} // namespace

// Scrolled to its end, the page shows its last rows at the bottom, not an
// empty page under "Quit Bexo"; and the rows stand on the page's own paper,
// not the desktop's window colour.
TEST(SettingsPageScroll, ThePageScrollsToItsLastRowAndNoFurther)
{
    PopoverSettings popover;
    ASSERT_TRUE(popover.view && popover.view->settingsPage());
    QScrollArea& scroll = popover.scroll();
    QWidget* body = scroll.widget();
    ASSERT_TRUE(body);
    const int width = scroll.viewport()->width();
    EXPECT_EQ(width, PopoverView::kWidth);
    const int needed = std::max(body->heightForWidth(width), scroll.viewport()->height());
    EXPECT_EQ(body->height(), needed);
    EXPECT_EQ(scroll.verticalScrollBar()->maximum(), needed - scroll.viewport()->height());
    EXPECT_FALSE(body->autoFillBackground());
}

// Back from a sub-page lands on the row it was opened from.
TEST(SettingsPageScroll, BackFromASubPageReturnsToTheRowItCameFrom)
{
    PopoverSettings popover;
    ASSERT_TRUE(popover.view && popover.view->settingsPage());
    QScrollBar* bar = popover.scroll().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    LinkRow* quick = popover.row("Quick timers");
    ASSERT_TRUE(quick);
    const int offset = std::min(bar->maximum(), quick->mapTo(popover.scroll().widget(), QPoint(0, 0)).y() - 40);
    bar->setValue(offset);
    popover.settle();
    quick->click();
    popover.settle();
    ASSERT_EQ(popover.view->state().settingsSub, SettingsSection::timers);
    EXPECT_EQ(bar->value(), 0); // a sub-page starts at its top
    static_cast<QAbstractButton*>(popover.page().backButton())->click();
    popover.settle();
    EXPECT_EQ(popover.view->state().settingsSub, std::nullopt);
    EXPECT_EQ(bar->value(), offset);
}

// The Quick timers page's chips draw their own faces: the fields in them
// keep the kit's clear look, with no style sheet of the page restyling them
// into the desktop's white boxes.
TEST(SettingsPageScroll, TheQuickTimersChipsKeepTheKitsClearFields)
{
    PopoverSettings popover;
    ASSERT_TRUE(popover.view && popover.view->settingsPage());
    popover.view->setSettingsSub(SettingsSection::timers);
    popover.settle();
    const auto fields = popover.page().findChildren<QLineEdit*>();
    ASSERT_GE(fields.size(), 3);
    for (QLineEdit* field : fields) {
        EXPECT_STRNE(field->style()->metaObject()->className(), "QStyleSheetStyle");
        EXPECT_EQ(field->palette().color(QPalette::Base).alpha(), 0);
    }
}
