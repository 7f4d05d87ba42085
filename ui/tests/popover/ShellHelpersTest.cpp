/*
 * Exercises the popover's helpers for fitting text, noting display changes, outlining shapes under
 * high contrast and measuring widgets. Every test builds a KitApp first, since the fonts and
 * widgets after it need a running application. DisplayAccess is one shared object, so its token is
 * compared with a value read at the start and not with a fixed number. The probes write into a
 * PopoverMeasures that the test owns, and the test reads the results back by name.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "controls/KitTestSupport.h"
#include "ui/design/DrawPreferences.h"
#include "ui/popover/ContrastStroke.h"
#include "ui/popover/DisplayAccess.h"
#include "ui/popover/FittedText.h"
#include "ui/popover/GeometryProbe.h"

using namespace bexo;

TEST(ShellHelpersTest, FittedTextBreaksOnlyBetweenWordsAndNeverHyphenates)
{
    test::KitApp app;
    QFont font;
    font.setPixelSize(13);
    const QString word = "Supercalifragilisticexpialidocious";
    // At 13 pixels the long word is wider than the limit of 60, so the space before "tea" is the
    // one place left to break.
    const QStringList lines = FittedText::lines(word + " tea", font, 60, Qt::AlignCenter);
    // The long word stays whole on its own line even though it is wider.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], word);
    EXPECT_EQ(lines[1], "tea");
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith('-'));
    // Markup is text like any other.
    EXPECT_EQ(FittedText::lines("<b>x</b>", font, 400, Qt::AlignLeft), QStringList { "<b>x</b>" });
}

TEST(ShellHelpersTest, DisplayChangesBumpTheTokenOnceEachAndTheOutlineFollowsContrast)
{
    test::KitApp app;
    DisplayAccess& access = DisplayAccess::shared();
    QSignalSpy spy(&access, &DisplayAccess::changed);
    const int before = access.token();
    for (int i = 0; i < 3; ++i) access.noteDisplayOptionsChanged();
    EXPECT_EQ(access.token(), before + 3);
    EXPECT_EQ(spy.count(), 3);

    // The outline is drawn exactly while contrast is up, inside the shape.
    QWidget host;
    host.resize(20, 20);
    // The square covers pixels 2 to 17 each way on white, so column 1 lies just outside it and
    // (10, 10) is well within.
    auto paint = [&] {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QPainterPath shape;
        shape.addRect(QRectF(2, 2, 16, 16));
        ContrastStroke::paint(p, shape, Qt::black, &host);
        return image;
    };
    DrawPreferences::setFlag(&host, DrawPreferences::Flag::increasedContrast, true);
    QImage outlined = paint();
    // A limit of 200 instead of exact black leaves room for a stroke that is partly blended with
    // the white.
    EXPECT_LT(qGray(outlined.pixel(2, 10)), 200); // the inside edge
    EXPECT_EQ(outlined.pixel(1, 10), qRgb(255, 255, 255)); // nothing outside
    EXPECT_EQ(outlined.pixel(10, 10), qRgb(255, 255, 255));
    DrawPreferences::setFlag(&host, DrawPreferences::Flag::increasedContrast, false);
    EXPECT_EQ(paint().pixel(2, 10), qRgb(255, 255, 255));
}

TEST(ShellHelpersTest, ProbesReportFramesAndHeightsAndTheLaterReportWins)
{
    test::KitApp app;
    QWidget popover;
    popover.resize(300, 400);
    auto* column = new QVBoxLayout(&popover);
    column->setContentsMargins(10, 20, 10, 20);
    auto* top = new QWidget;
    top->setFixedHeight(50);
    auto* dock = new QWidget;
    dock->setFixedHeight(28);
    column->addWidget(top);
    column->addWidget(dock);
    column->addStretch();
    PopoverMeasures measures;
    int reports = 0;
    GeometryProbe::frame(dock, "dock", &popover, measures, [&] { ++reports; });
    GeometryProbe::height(top, "stack", measures);
    popover.show();
    // The dock's y is the margin of 20, the 50 of the widget above it and the style's own spacing,
    // so it is read from the dock and not written as a number.
    EXPECT_EQ(measures.frames.at("dock").y, dock->y());
    EXPECT_EQ(measures.frames.at("dock").height, 28);
    EXPECT_EQ(measures.heights.at("stack"), 50);
    EXPECT_GT(reports, 0);

    // A second view reporting under the same name: the later report wins.
    auto* other = new QWidget(&popover);
    other->setGeometry(0, 0, 10, 77);
    GeometryProbe::height(other, "stack", measures);
    EXPECT_EQ(measures.heights.at("stack"), 77);
    // The first widget reports again when its height changes, so its 60 replaces the 77: the time
    // of the report counts, not the order in which the probes were set up.
    top->setFixedHeight(60);
    // Applies the layout now instead of waiting for the event loop to do it.
    popover.layout()->activate();
    EXPECT_EQ(measures.heights.at("stack"), 60);
}
