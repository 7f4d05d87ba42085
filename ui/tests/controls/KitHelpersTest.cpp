/*
 * Covers four small helpers: a row of equally wide cells, a watch for the Escape key, a probe that
 * reports scrolling, and a click catcher. They are driven by setting geometry, sending keys,
 * moving a scroll bar and clicking. The three with callbacks write into local counters or lists
 * captured by reference, which the tests then read.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "KitTestSupport.h"
#include "ui/controls/EqualWidthRow.h"
#include "ui/controls/MenuEscapeMonitor.h"
#include "ui/controls/SettingsBounceProbe.h"
#include "ui/controls/HotkeyFieldClick.h"

using namespace bexo;

namespace {

// A plain QWidget without a layout has no valid size hint, so this one supplies a chosen width for
// the row to measure.
class Fixed : public QWidget {
public:
    explicit Fixed(int width)
        : width_(width)
    {
    }
    QSize sizeHint() const override { return QSize(width_, 20); }

private:
    int width_;
};

} // namespace

TEST(KitHelpersTest, EqualWidthRowGivesEveryChildTheWidestOrAnEqualShare)
{
    test::KitApp app;
    QWidget holder;
    auto* row = new EqualWidthRow(8, &holder);
    EXPECT_EQ(row->sizeHint(), QSize(0, 0));
    std::vector<Fixed*> children;
    for (int w : { 40, 60, 50 }) {
        children.push_back(new Fixed(w));
        // Expanding also allows shrinking, which the 60 wide child needs in a cell of 44.67.
        children.back()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(children.back());
    }
    // Three cells of the widest child and two gaps: 3 x 60 + 2 x 8 = 196.
    EXPECT_EQ(row->sizeHint().width(), 196);
    row->setGeometry(QRect(0, 0, 150, 20));
    // Cells of 44.67: the frames round to whole pixels but cover the row.
    EXPECT_EQ(children[0]->x(), 0);
    // The gaps leave 150 - 16 = 134, so a cell is 44.67 wide and the second starts at 44.67 + 8 =
    // 52.67.
    EXPECT_NEAR(children[1]->x(), 52.67, 0.5);
    EXPECT_NEAR(children[2]->x() + children[2]->width(), 150, 0.5);
    for (auto* c : children) EXPECT_NEAR(c->width(), 44.67, 1);
}

TEST(KitHelpersTest, EscapeWatchCallsWhileArmedAndSwallowsOnlyEscape)
{
    test::KitApp app;
    QLineEdit field;
    field.show();
    field.setFocus();
    int escapes = 0;
    MenuEscapeMonitor monitor(false, [&] { ++escapes; });
    EXPECT_FALSE(monitor.hasMonitor()) << "unarmed, it watches no event of the app";
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(escapes, 0);
    // The same monitor is armed in place and is given its callback again with the new state.
    monitor.sync(true, [&] { ++escapes; });
    EXPECT_TRUE(monitor.hasMonitor());
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(field.text(), "a"); // other keys pass on
    EXPECT_EQ(escapes, 1);
    {
        // Adds 100 so that a call from this watch could not be mistaken for one from the first,
        // which stays armed and brings the count to 2.
        MenuEscapeMonitor gone(true, [&] { escapes += 100; });
    }
    QTest::keyClick(&field, Qt::Key_Escape); // a removed watch does nothing
    EXPECT_EQ(escapes, 2);
    monitor.sync(false, [&] { ++escapes; });
    EXPECT_FALSE(monitor.hasMonitor());
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(escapes, 2) << "disarmed, Escape passes on";
}

TEST(KitHelpersTest, BounceProbeReportsScrollTravelOfItsScrollArea)
{
    test::KitApp app;
    QScrollArea area;
    auto* content = new QWidget;
    content->setFixedSize(200, 2000);
    std::vector<double> travels;
    // The content is not in the scroll area yet, so the probe has to find the area after it has
    // been constructed.
    new SettingsBounceProbe([&](double d) { travels.push_back(d); }, content);
    area.setWidget(content);
    // 2000 tall content in a 300 tall area leaves ample range, so none of the values set below is
    // clamped.
    area.resize(220, 300);
    area.show();
    area.verticalScrollBar()->setValue(120);
    area.verticalScrollBar()->setValue(100);
    // Travel is the change and not the position: 0 to 120 gives 120, then 120 to 100 gives -20.
    EXPECT_EQ(travels, (std::vector<double> { 120, -20 }));
    area.hide();
    // The bar still moves while the area is hidden, but this step must not be reported.
    area.verticalScrollBar()->setValue(300);
    EXPECT_EQ(travels.size(), 2u);
}

TEST(KitHelpersTest, HotkeyClickRunsItsActionAndStopsTheClick)
{
    test::KitApp app;
    QWidget window;
    int clicks = 0;
    auto* click = new HotkeyFieldClick([&] { ++clicks; }, &window);
    // The window has no layout, so the catcher needs its place and size set by hand. The click
    // below names no point and so lands in its centre.
    click->setGeometry(0, 0, 50, 20);
    window.show();
    QTest::mouseClick(click, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
