// The floating pill's view: what a tap reaches with the controls folded and
// revealed, the ringing pill's button, the drag, the parts' places and the
// ringing capsule's colours in both appearances.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "QtTestApplication.h"
#include "app/pill/PillState.h"
#include "core/design/DesignTokens.h"
#include "core/duration/DurationFormat.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/pill/PillView.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct PillViewTest : QtApplicationTest {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);
    PillState state;
    int hides = 0;
    int opens = 0;
    std::vector<bool> drags;
    std::unique_ptr<PillView> view;

    PillViewTest()
    {
        TextTables::setCurrentLanguage(TextLanguage::english);
        state.onDrag = [this](bool ended) { drags.push_back(ended); };
        view = std::make_unique<PillView>(
            *model, state, [this] { ++hides; }, [this] { ++opens; });
    }
    QPointF centreOf(const QRectF& r) const { return r.center(); }
    PillView::Layout layout() const
    {
        auto at = view->layout();
        EXPECT_TRUE(at);
        return at.value_or(PillView::Layout {});
    }
    QColor pixel(Appearance appearance, QPoint at)
    {
        ThemeColors::setAppearance(view.get(), appearance);
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        view->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        return image.pixelColor(at);
    }
};

// How many pixels of two pictures differ, and the first of them; empty
// when none does.
std::string differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return "sizes differ";
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) first = QPoint(x, y);
    if (count == 0) return {};
    return std::to_string(count) + " pixels, first at " + std::to_string(first.x()) + "," + std::to_string(first.y())
        + ": " + std::to_string(a.pixel(first)) + " vs " + std::to_string(b.pixel(first));
}

} // namespace

TEST_F(PillViewTest, AFoldedPillRevealsItsControlsOnAnyTapAndOnlyThenOpensOrPauses)
{
    EXPECT_FALSE(view->layout()) << "nothing to show";
    const auto s = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    model->focus(*s);
    const auto folded = layout();
    EXPECT_TRUE(folded.caption);
    EXPECT_FALSE(folded.pause);

    QCoreApplication::processEvents();
    EXPECT_EQ(view->accessibleName(), "Timer");
    EXPECT_EQ(view->accessibleDescription(), "Show timer controls");
    view->tap(centreOf(folded.time));
    EXPECT_TRUE(state.revealed.get());
    EXPECT_EQ(view->accessibleDescription(), "");
    EXPECT_EQ(opens, 0) << "the first tap on the time only reveals";

    const auto revealed = layout();
    ASSERT_TRUE(revealed.pause && revealed.hide);
    EXPECT_FALSE(revealed.caption);
    EXPECT_EQ(revealed.hide->right(), 280 - 5);
    EXPECT_EQ(revealed.hide->left() - revealed.pause->right(), 10);
    view->tap(centreOf(revealed.time));
    EXPECT_EQ(opens, 1);
    view->tap(centreOf(*revealed.pause));
    EXPECT_EQ(s->phase.get(), TimerPhase::paused);
    EXPECT_EQ(PillContent::pauseButton(*s).label, "Resume");
    view->tap(centreOf(*revealed.pause));
    EXPECT_EQ(s->phase.get(), TimerPhase::running);
    view->tap(centreOf(*revealed.hide));
    EXPECT_EQ(hides, 1);
    view->tap(QPointF(2, 2)); // outside the capsule
    EXPECT_EQ(view->targetAt(QPointF(2, 2)), PillView::Target::nothing);
}

TEST_F(PillViewTest, TheHeadShowsOnlyWithTheMascotAndMovesTheTime)
{
    const auto s = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    model->settings().showBexo = true;
    auto at = layout();
    ASSERT_TRUE(at.head);
    EXPECT_EQ(*at.head, QRectF(6, 6, 28, 28));
    EXPECT_EQ(at.time.left(), 6 + 28 + 10);
    model->settings().showBexo = false;
    at = layout();
    EXPECT_FALSE(at.head);
    EXPECT_EQ(at.time.left(), 14);
    EXPECT_LE(at.caption->right(), 280 - 14);
}

TEST_F(PillViewTest, TheRingingPillsButtonStopsOrContinuesAndNothingElseTakesATap)
{
    const auto s = addSlot(*model, *rig.clock, TimerPhase::finished);
    const auto at = layout();
    ASSERT_TRUE(at.ringing && at.ringingButton);
    EXPECT_EQ(at.ringingButton->right(), 280 - 5);
    EXPECT_EQ(at.ringingButton->height(), 30);
    EXPECT_EQ(at.time.left(), 14);
    view->tap(centreOf(at.time));
    EXPECT_FALSE(state.revealed.get());
    EXPECT_EQ(s->phase.get(), TimerPhase::finished);
    view->tap(centreOf(*at.ringingButton));
    EXPECT_NE(s->phase.get(), TimerPhase::finished);
}

TEST_F(PillViewTest, TheRingingCapsuleIsCoralWithDarkTextInBothAppearances)
{
    addSlot(*model, *rig.clock, TimerPhase::finished);
    const auto at = layout();
    // Between the texts and the button: the capsule itself.
    const QPoint capsule(int(at.ringingButton->left()) - 3, 20);
    EXPECT_EQ(pixel(Appearance::light, capsule), ThemeColors::fromHex(DesignTokens::Swatches::coral.light));
    EXPECT_EQ(pixel(Appearance::dark, capsule), ThemeColors::fromHex(DesignTokens::Swatches::coral.dark));
    // The button's face is the dark ink in both.
    const QPoint face(int(at.ringingButton->left()) + 4, 20);
    EXPECT_EQ(pixel(Appearance::light, face), ThemeColors::fromHex(0x2B2320));
    EXPECT_EQ(pixel(Appearance::dark, face), ThemeColors::fromHex(0x2B2320));
}

TEST_F(PillViewTest, APressMovedThreePointsIsADragAndNoTap)
{
    const auto s = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    view->show();
    const QPoint at = layout().time.center().toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view.get(), at + QPoint(2, 0));
    EXPECT_TRUE(drags.empty()) << "two points are still a tap";
    QTest::mouseMove(view.get(), at + QPoint(3, 0));
    QTest::mouseMove(view.get(), at + QPoint(9, 4));
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at + QPoint(9, 4));
    EXPECT_EQ(drags, (std::vector<bool> { false, false, true }));
    EXPECT_FALSE(state.revealed.get()) << "a drag reveals nothing";

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(state.revealed.get());
}

namespace {

class PaintCount : public QObject {
public:
    int paints = 0;
    std::vector<QRect> areas;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            areas.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        }
        return false;
    }
};

} // namespace

// The time shows whole seconds and an hour's fill moves a fiftieth of a
// point a tick: of the four ticks in a second only the one that changes
// the shown second draws.
TEST_F(PillViewTest, TicksThatChangeNoShownSecondDrawNothing)
{
    const auto slot = addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    view->show();
    const auto tick = [&] {
        rig.clock->advance(0.25);
        model->tick();
        QCoreApplication::processEvents();
    };
    tick();
    QCoreApplication::processEvents();
    PaintCount count;
    view->installEventFilter(&count);
    int secondsShown = 0;
    for (int i = 0; i < 8; ++i) {
        const std::string before = DurationFormat::clock(slot->displayedSeconds());
        tick();
        if (DurationFormat::clock(slot->displayedSeconds()) != before) ++secondsShown;
    }
    EXPECT_EQ(secondsShown, 2);
    EXPECT_EQ(count.paints, secondsShown) << "one frame per shown second, none for the ticks between";
    view->removeEventFilter(&count);
}

// A new second copies the fill, outline and head from the image made for
// the last one, and reads what else the pill shows once, not at each tick;
// another appearance makes the image again.
TEST_F(PillViewTest, ANewSecondReusesTheDrawnFillAndReadsTheLookOnce)
{
    addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    view->show();
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            rig.clock->advance(0.25);
            model->tick();
            QCoreApplication::processEvents();
        }
    };
    ticks(1);
    QCoreApplication::processEvents();
    const int renders = view->underlayRenders();
    const int looks = view->lookBuilds();
    PaintCount count;
    view->installEventFilter(&count);
    ticks(12);
    view->removeEventFilter(&count);
    ASSERT_EQ(count.paints, 3);
    EXPECT_EQ(view->underlayRenders(), renders + 1) << "made once; a 1-hour fill moves less than half a pixel in 3 s";
    // Three new seconds, and one model change as the run settles.
    EXPECT_LE(view->lookBuilds() - looks, 4) << "read once with each new second, not at each tick nor again for its paint";

    ThemeColors::setAppearance(view.get(), Appearance::dark);
    QCoreApplication::processEvents();
    ticks(4);
    EXPECT_EQ(view->underlayRenders(), renders + 2) << "the dark track";
}

// The copy a new second's cells take from the image is what drawing the
// whole pill gives there, in both appearances, with and without the head.
TEST_F(PillViewTest, ANewSecondsCellsCopiedFromTheImageMatchTheWholePillDrawn)
{
    addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    view->show();
    QCoreApplication::processEvents();
    for (const bool head : { true, false })
        for (const Appearance appearance : { Appearance::light, Appearance::dark }) {
            SCOPED_TRACE(::testing::Message() << "head " << head << ", dark " << (appearance == Appearance::dark));
            model->settings().showBexo.set(head);
            QCoreApplication::processEvents();
            ThemeColors::setAppearance(view.get(), appearance);
            // A region is drawn at the offset given: at its own place here.
            const auto drawn = [this](const QRegion& area) {
                QImage image(view->size() * 2, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(2);
                image.fill(Qt::transparent);
                QPainter p(&image);
                view->render(&p, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
                p.end();
                return image;
            };
            const QImage whole = drawn(QRegion());
            const int renders = view->underlayRenders();
            const QRect cells = PillView::clockArea(layout().time).toAlignedRect();
            const QImage part = drawn(QRegion(cells));
            EXPECT_EQ(view->underlayRenders(), renders + 1) << "the part came from the image";
            const QRect pixels(cells.topLeft() * 2, cells.size() * 2);
            EXPECT_EQ(part.copy(pixels), whole.copy(pixels));
        }
}

// A fill whose edge moved makes the image once; what a part of the pill
// copies from it then is what drawing the whole pill in place gives,
// across the head and away from it.
TEST_F(PillViewTest, AMovedFillMakesTheImageOnceAndShowsWhatAWholePaintShows)
{
    addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    for (const int ratio : { 1, 2 })
        for (const bool head : { true, false }) {
            SCOPED_TRACE(::testing::Message() << "ratio " << ratio << ", head " << head);
            model->settings().showBexo.set(head);
            QCoreApplication::processEvents();
            const auto drawn = [&](const QRegion& area) {
                QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::transparent);
                QPainter p(&image);
                view->render(&p, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
                p.end();
                return image;
            };
            // All but the last column: a part of the pill, copied from the image.
            const QRect most = view->rect().adjusted(0, 0, -1, 0);
            const QRect pixels(QPoint(0, 0), most.size() * ratio);
            drawn(QRegion(most));
            // 15 s of an hour moves the edge about 1.2 points (a step not
            // eased): small steps take it through the outline's rounded
            // left end and the head, larger ones across the rest of the
            // pill, under the time, each image made from the last.
            double gone = 0;
            for (int step = 0; step < 50; ++step) {
                const int renders = view->underlayRenders();
                const double ahead = step < 16 ? 15 : 97;
                gone += ahead;
                rig.clock->advance(ahead);
                model->tick();
                QCoreApplication::processEvents();
                const QImage part = drawn(QRegion(most));
                EXPECT_EQ(view->underlayRenders(), renders + 1) << "step " << step;
                EXPECT_EQ(differingPixels(part.copy(pixels), drawn(QRegion()).copy(pixels)), "") << "step " << step;
            }
            // The next case starts from a full pill again.
            rig.clock->advance(-gone);
            model->tick();
            QCoreApplication::processEvents();
        }
}

// On a window cut to the capsule an opaque backdrop lies under every
// pixel the pill paints, so the window paints nothing under it: the live
// pill, whole, in part (copied from its image) or with its fill moved, and
// the ringing pill show the same over anything, and a part what the whole
// pill shows. A backdrop with a clear pixel, of another size or
// without a subject leaves the window to paint.
TEST_F(PillViewTest, AnOpaqueBackdropLetsTheWindowPaintNothingUnderThePill)
{
    const auto backdrop = [this](QColor corner, QSize size = {}) {
        QImage image(size.isEmpty() ? view->size() : size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(40, 120, 90));
        image.setPixelColor(0, 0, corner);
        return image;
    };
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent));
    view->setBackdrop(backdrop(Qt::white));
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent)) << "nothing to show";
    const auto running = addSlot(*model, *rig.clock, TimerPhase::running, 3600);
    view->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->testAttribute(Qt::WA_OpaquePaintEvent));
    const auto over = [this](QColor under, const QRegion& area) {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(under);
        QPainter p(&image);
        view->render(&p, area.boundingRect().topLeft(), area, QWidget::DrawChildren);
        p.end();
        return image;
    };
    const auto sameOverAnything = [&](const QRegion& area) {
        const QRect painted = area.isEmpty() ? view->rect() : area.boundingRect();
        EXPECT_EQ(differingPixels(over(Qt::red, area).copy(painted), over(Qt::blue, area).copy(painted)), "");
        EXPECT_EQ(differingPixels(over(Qt::red, area).copy(painted), over(Qt::red, QRegion()).copy(painted)), "")
            << "a part shows what the whole pill drawn in place shows";
    };
    sameOverAnything(QRegion());
    sameOverAnything(QRegion(PillView::clockArea(layout().time).toAlignedRect()));
    rig.clock->advance(120);
    model->tick();
    QCoreApplication::processEvents();
    sameOverAnything(QRegion(view->rect().adjusted(0, 0, -1, 0)));
    model->stop(running->id);
    addSlot(*model, *rig.clock, TimerPhase::finished);
    QCoreApplication::processEvents();
    sameOverAnything(QRegion());

    view->setBackdrop(backdrop(QColor(255, 255, 255, 254)));
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent)) << "a clear pixel";
    view->setBackdrop(backdrop(Qt::white, view->size() + QSize(1, 0)));
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent)) << "another size";
    view->setBackdrop({});
    EXPECT_FALSE(view->testAttribute(Qt::WA_OpaquePaintEvent));
}

// The head's ring and the capsule's outline laid from their images show
// what stroking them in place shows, byte for byte: at 1x and 2x, over an
// opaque and a translucent ground, on a strip of the pill moved by whole
// device pixels and under a clip; a hairline (the outline at 1x) and a
// painter off the pixel grid stroke in place.
TEST(PillStrokeLayer, ALaidOutlineShowsWhatAStrokedOutlineShows)
{
    using Shape = PillView::StrokeLayer::Shape;
    const QRectF ring = QRectF(6, 6, 28, 28).adjusted(0.75, 0.75, -0.75, -0.75);
    const QRectF capsule = QRectF(0, 0, 60, 40).adjusted(0.5, 0.5, -0.5, -0.5);
    for (const auto& [shape, box, width] : { std::tuple { Shape::circle, ring, 1.5 }, std::tuple { Shape::capsule, capsule, 1.0 } })
        for (const int ratio : { 1, 2 })
            for (const bool translucent : { false, true })
                for (const int from : { 0, 3, 17 })
                    for (const bool clipped : { false, true }) {
                        SCOPED_TRACE(::testing::Message() << "circle " << (shape == Shape::circle) << ", ratio " << ratio
                                                          << ", translucent " << translucent << ", strip from " << from
                                                          << ", clipped " << clipped);
                        PillView::StrokeLayer layer(shape);
                        const auto drawn = [&](bool laid) {
                            QImage image((60 - from) * ratio, 40 * ratio, QImage::Format_ARGB32_Premultiplied);
                            image.setDevicePixelRatio(ratio);
                            image.fill(Qt::transparent);
                            QPainter p(&image);
                            p.setRenderHint(QPainter::Antialiasing);
                            p.translate(-from, 0);
                            QLinearGradient ground(0, 0, 60, 0);
                            ground.setColorAt(0, QColor(200, 90, 40, translucent ? 120 : 255));
                            ground.setColorAt(1, QColor(30, 60, 220, translucent ? 40 : 255));
                            p.fillRect(QRectF(0, 0, 60, 40), ground);
                            if (clipped) p.setClipRect(QRectF(from + 2, 9, 11, 19));
                            const QColor ink(255, 255, 255, shape == Shape::circle ? 255 : 90);
                            if (laid) {
                                layer.draw(p, box, ink, width);
                            } else {
                                p.setPen(QPen(ink, width));
                                if (shape == Shape::circle)
                                    p.drawEllipse(box);
                                else
                                    p.drawPath(Shapes::capsule(box));
                            }
                            p.end();
                            return image;
                        };
                        const QImage stroked = drawn(false);
                        EXPECT_EQ(differingPixels(drawn(true), stroked), "");
                        EXPECT_EQ(differingPixels(drawn(true), stroked), "") << "laid again from the same image";
                    }
    // Off the pixel grid it strokes in place, as QPainter does.
    PillView::StrokeLayer layer(Shape::circle);
    QImage laid(60, 60, QImage::Format_ARGB32_Premultiplied), stroked(60, 60, QImage::Format_ARGB32_Premultiplied);
    for (QImage* image : { &laid, &stroked }) {
        image->fill(Qt::darkGreen);
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(0.3, 0);
        p.scale(1.25, 1.25);
        if (image == &laid) {
            layer.draw(p, ring, Qt::white, 1.5);
        } else {
            p.setPen(QPen(Qt::white, 1.5));
            p.drawEllipse(ring);
        }
    }
    EXPECT_EQ(differingPixels(laid, stroked), "");
}

// A hairline (the outline at 1x) is laid from its image only on a part of
// the pill between the capsule's rounded ends: there it shows what
// stroking it in place shows, on strips of the pill over opaque and
// translucent grounds; a part reaching into an end strokes in place. Laid
// over the whole pill it would differ where the stroker meets itself.
TEST(PillStrokeLayer, AHairlineIsLaidOnlyBetweenTheRoundedEnds)
{
    using Shape = PillView::StrokeLayer::Shape;
    const QRectF capsule = QRectF(0, 0, 280, 40).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor ink(60, 40, 20, 90);
    const auto ground = [](QPainter& p, bool translucent) {
        QLinearGradient fill(0, 0, 280, 0);
        fill.setColorAt(0, QColor(200, 90, 40, translucent ? 120 : 255));
        fill.setColorAt(1, QColor(30, 60, 220, translucent ? 40 : 255));
        p.fillRect(QRectF(0, 0, 280, 40), fill);
    };
    PillView::StrokeLayer layer(Shape::capsule);
    for (const bool translucent : { false, true })
        for (const auto& [from, to] : { std::pair { 22, 60 }, std::pair { 131, 140 }, std::pair { 200, 258 },
                 std::pair { 10, 40 }, std::pair { 21, 50 }, std::pair { 240, 275 }, std::pair { 0, 280 } }) {
            SCOPED_TRACE(::testing::Message() << "strip " << from << " to " << to << ", translucent " << translucent);
            const auto drawn = [&](bool laid) {
                QImage image(to - from, 40, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(-from, 0);
                ground(p, translucent);
                if (laid) {
                    layer.draw(p, capsule, ink, 1, QRectF(from, 0, to - from, 40));
                } else {
                    p.setPen(QPen(ink, 1));
                    p.drawPath(Shapes::capsule(capsule));
                }
                p.end();
                return image;
            };
            EXPECT_EQ(differingPixels(drawn(true), drawn(false)), "");
        }
    // Told that only a straight part shows while the whole shows, the laid
    // outline gives itself away at the ends.
    QImage laid(280, 40, QImage::Format_ARGB32_Premultiplied), stroked(280, 40, QImage::Format_ARGB32_Premultiplied);
    for (QImage* image : { &laid, &stroked }) {
        image->fill(Qt::transparent);
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        ground(p, false);
        if (image == &laid) {
            layer.draw(p, capsule, ink, 1, QRectF(100, 0, 20, 40));
        } else {
            p.setPen(QPen(ink, 1));
            p.drawPath(Shapes::capsule(capsule));
        }
    }
    EXPECT_NE(differingPixels(laid, stroked), "") << "the part decides";
}

// The time's glyphs drawn in one run show what drawing its characters one
// by one shows, byte for byte: every digit in every place, at 1x and 2x,
// on places between device pixels, whole and in a part of it.
TEST_F(PillViewTest, TheTimeDrawnInOneRunShowsWhatItsCharactersDrawnOneByOneShow)
{
    for (const int ratio : { 1, 2 })
        for (int step = 0; step < 16; ++step)
            for (const char* time : { "59:58", "10:00", "1:11", "47:36", "26:05", "9:27", "0:49", "8:13:44" }) {
                SCOPED_TRACE(::testing::Message() << time << ", ratio " << ratio << ", step " << step);
                const QRectF rect(60 + step * 0.37, step * 0.11, 70, 40);
                const QRectF part = step % 2 ? QRectF(rect.center().x(), 0, 40, 40) : QRectF();
                const auto drawn = [&](PillView::ClockRun how) {
                    QImage image(200 * ratio, 50 * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(QColor(240, 228, 214));
                    QPainter p(&image);
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(QColor(44, 30, 28));
                    PillView::drawClock(p, rect, QString::fromLatin1(time), part, how);
                    p.end();
                    return image;
                };
                EXPECT_EQ(differingPixels(drawn(PillView::ClockRun::oneRun), drawn(PillView::ClockRun::oneByOne)), "");
            }
}

// A new second of the same width draws again from the ink of the first
// character that changed, and shows there what the whole pill shows.
TEST_F(PillViewTest, ANewSecondRedrawsFromTheCharacterThatChanged)
{
    const QRectF time(60, 0, 60, 40);
    const QRectF area = PillView::clockArea(time);
    EXPECT_EQ(PillView::clockChange(time, "9:59", "10:00"), area) << "a new length draws the whole clock";
    EXPECT_TRUE(PillView::clockChange(time, "49:58", "49:58").isEmpty());
    const QRectF last = PillView::clockChange(time, "49:59", "49:58");
    const QRectF minute = PillView::clockChange(time, "49:00", "48:59");
    EXPECT_EQ(last.right(), area.right());
    EXPECT_GT(last.left(), minute.left()) << "only the seconds' last digit";
    EXPECT_GT(last.width(), 0);
    EXPECT_LT(last.width(), area.width() / 3);

    const auto shown = addSlot(*model, *rig.clock, TimerPhase::running, 3000);
    QCoreApplication::processEvents();
    for (const auto& [ahead, before, after] :
        { std::tuple { 1.0, "50:00", "49:59" }, std::tuple { 1.0, "49:59", "49:58" }, std::tuple { 8.0, "49:58", "49:50" },
            std::tuple { 50.0, "49:50", "49:00" }, std::tuple { 1.0, "49:00", "48:59" } }) {
        SCOPED_TRACE(after);
        rig.clock->advance(ahead);
        model->tick();
        QCoreApplication::processEvents();
        ASSERT_EQ(DurationFormat::clock(shown->displayedSeconds()), after);
        const QRect band = PillView::clockChange(layout().time, before, after).toAlignedRect();
        ASSERT_FALSE(band.isEmpty());
        for (const int ratio : { 1, 2 }) {
            const auto drawn = [&](const QRegion& region) {
                QImage image(view->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::transparent);
                QPainter p(&image);
                view->render(&p, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
                p.end();
                return image;
            };
            const QRect pixels(band.topLeft() * ratio, band.size() * ratio);
            EXPECT_EQ(differingPixels(drawn(QRegion(band)).copy(pixels), drawn(QRegion()).copy(pixels)), "")
                << "ratio " << ratio;
        }
    }
}

TEST_F(PillViewTest, APaintedButtonIsAPushButtonThatAScreenReaderPresses)
{
    const auto names = [this] {
        std::vector<QString> all;
        QAccessibleInterface* pill = QAccessible::queryAccessibleInterface(view.get());
        for (int i = 0; i < pill->childCount(); ++i) {
            QAccessibleInterface* child = pill->child(i);
            EXPECT_EQ(child->role(), QAccessible::Button);
            all.push_back(child->text(QAccessible::Name));
        }
        return all;
    };
    const auto press = [this](int index) {
        QAccessibleInterface* pill = QAccessible::queryAccessibleInterface(view.get());
        pill->child(index)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    const auto s = addSlot(*model, *rig.clock, TimerPhase::running, 600);
    model->focus(*s);
    EXPECT_EQ(names(), (std::vector<QString> { "Show timer controls" }));
    press(0);
    EXPECT_TRUE(state.revealed.get());
    EXPECT_EQ(names(), (std::vector<QString> { "Open Bexo", "Pause", "Hide until the next timer" }));
    QAccessibleInterface* pill = QAccessible::queryAccessibleInterface(view.get());
    EXPECT_EQ(pill->child(1)->rect().size(), layout().pause->toAlignedRect().size());
    press(1);
    EXPECT_EQ(s->phase.get(), TimerPhase::paused);
    press(0);
    EXPECT_EQ(opens, 1);

    EXPECT_EQ(names().at(1), "Resume");

    model->stop(s->id);
    const auto ringing = addSlot(*model, *rig.clock, TimerPhase::finished);
    ASSERT_EQ(names().size(), 1u);
    press(0);
    EXPECT_NE(ringing->phase.get(), TimerPhase::finished) << "the ringing pill's button stops it";
}

// A new second that keeps the time's width (50:00 to 49:59) draws only the
// time's cells; one that changes its width (10:00 to 9:59) moves the
// caption and draws the whole pill.
TEST_F(PillViewTest, ANewSecondDrawsOnlyTheTimeWhileItKeepsItsWidth)
{
    for (const double armed : { 3000.0, 600.0 }) {
        SCOPED_TRACE(armed);
        ModelTestRig own;
        const std::shared_ptr<TimerModel> timers = own.build(false);
        PillState pillState;
        PillView pill(*timers, pillState, [] {}, [] {});
        const auto slot = addSlot(*timers, *own.clock, TimerPhase::running, armed);
        pill.show();
        timers->tick();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_TRUE(pill.layout());
        const QRectF time = pill.layout()->time;
        const std::string first = DurationFormat::clock(slot->displayedSeconds());
        PaintCount count;
        for (int i = 0; i < 8 && DurationFormat::clock(slot->displayedSeconds()) == first; ++i) {
            count.areas.clear();
            pill.installEventFilter(&count);
            own.clock->advance(0.25);
            timers->tick();
            QCoreApplication::processEvents();
            pill.removeEventFilter(&count);
        }
        const std::string next = DurationFormat::clock(slot->displayedSeconds());
        ASSERT_NE(next, first);
        ASSERT_EQ(count.areas.size(), 1u) << first << " to " << next;
        const QRect drawn = count.areas.front();
        if (first.size() != next.size()) {
            EXPECT_EQ(drawn, pill.rect()) << first << " to " << next;
        } else {
            EXPECT_TRUE(PillView::clockArea(time).toAlignedRect().contains(drawn))
                << first << " to " << next << ": drawn from " << drawn.x() << ", " << drawn.width() << " wide";
            EXPECT_LT(drawn.width(), pill.width() / 2);
        }
    }
}
