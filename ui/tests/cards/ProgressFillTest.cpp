#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <string>

#include "QtTestApplication.h"
#include "app/cards/ProgressFillGeometry.h"
#include "ui/design/Shapes.h"
#include "ui/cards/ProgressFill.h"

using namespace bexo;

namespace {

struct ProgressFillTest : bexo::testing::QtApplicationTest { };

// A tick moves a fill by a fraction of a point (an hour) or a point or
// two (a minute): that step is taken at once, so a running fill makes no
// animation frames between ticks; a step the eye sees as a jump still
// eases, and so does any step while the fill is moving.
TEST_F(ProgressFillTest, OnlyStepsOfThreePointsOrMoreEase)
{
    QWidget owner;
    owner.resize(200, 40);
    owner.show();
    LinearFraction fill(&owner);

    // An hour on 200 points: 0.25 s moves the edge 0.014 points.
    fill.moveTo(0.25 / 3600, true);
    EXPECT_FALSE(fill.easing());
    EXPECT_DOUBLE_EQ(fill.value(), 0.25 / 3600);

    // A minute on 200 points: 0.83 points a tick.
    fill.moveTo(0.25 / 3600 + 0.25 / 60, true);
    EXPECT_FALSE(fill.easing());

    // A paused timer set to another length: a jump of 20 points.
    fill.moveTo(0.1 + 0.25 / 3600 + 0.25 / 60, true);
    EXPECT_TRUE(fill.easing());
    fill.moveTo(0.1 + 0.25 / 3600 + 0.25 / 60 + 0.0001, true);
    EXPECT_TRUE(fill.easing()) << "a small step while moving keeps easing";

    // Without animation every step jumps.
    fill.moveTo(0.9, false);
    EXPECT_FALSE(fill.easing());
    EXPECT_DOUBLE_EQ(fill.value(), 0.9);
}

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// An hour's fill moves 0.014 points a tick: the owner is drawn again only
// once the edge has moved a whole device pixel, not on every tick.
TEST_F(ProgressFillTest, TheOwnerIsDrawnOnlyWhenTheEdgeMovesAWholeDevicePixel)
{
    PaintCounter owner;
    owner.resize(200, 40);
    owner.show();
    LinearFraction fill(&owner);
    fill.moveTo(0.5, false);
    QCoreApplication::processEvents();
    const int before = owner.paints;

    const double perTick = 0.25 / 3600;
    const double pixel = 1 / (200 * owner.devicePixelRatioF());
    int ticks = 0;
    while ((ticks + 1) * perTick < pixel) {
        fill.moveTo(0.5 + ++ticks * perTick, true);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(owner.paints, before) << "no frame for an edge that has not moved on screen";
    EXPECT_DOUBLE_EQ(fill.value(), 0.5 + ticks * perTick) << "the value still follows every step";

    EXPECT_GT(ticks * perTick, pixel / 2) << "half a pixel is not drawn either";
    fill.moveTo(0.5 + 1.01 * pixel, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.paints, before + 1);
}

// Qt's painting threads, by thread id: how often each has woken so far.
std::map<std::string, long long> paintingThreadWakeups()
{
    std::map<std::string, long long> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("Thread (pooled)", 0) != 0) continue;
        std::ifstream status(task.path() / "status");
        std::string key;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:") status >> threads[task.path().filename().string()];
            status.ignore(1 << 12, '\n');
        }
    }
    return threads;
}

// A card as the backing store holds it: `scale` device pixels a point,
// the card at a fractional place, as a popover at 1.5 puts it; only
// `repainted` when given.
QImage paintedCard(double scale, bool inOneFill, const QRectF& repainted = {})
{
    QImage image(QSize(360, 240) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(0, 0.5);
    const QRectF area(14, 11.25, 330, 200);
    QPainterPath shape;
    shape.addRoundedRect(area, 20, 20);
    const QColor fill(224, 96, 64, 180);
    const QColor track(250, 246, 240);
    const double fraction = 0.37;
    if (!repainted.isEmpty()) painter.setClipRect(repainted);
    if (!inOneFill) {
        ProgressFill::paint(painter, area, shape, fraction, fill, track, 18, repainted);
        return image;
    }
    // The same fill laid at once, as Qt would take it: the solid part up
    // to the device pixel column its edge falls in, the fade from there.
    const ProgressFillGeometry parts = ProgressFillGeometry::of(area.width(), fraction, 18);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(shape, repainted.isEmpty() ? Qt::ReplaceClip : Qt::IntersectClip);
    painter.fillRect(area, track);
    const qreal edge = area.left() + parts.solid;
    const qreal column = std::floor(edge * scale) / scale;
    painter.fillRect(QRectF(area.left(), area.top(), column - area.left(), area.height()), fill);
    const QRectF fade(edge, area.top(), parts.fade, area.height());
    QLinearGradient gradient(fade.topLeft(), fade.topRight());
    gradient.setColorAt(0, fill);
    gradient.setColorAt(1, QColor(224, 96, 64, 0));
    painter.fillRect(QRectF(column, area.top(), fade.right() - column, area.height()), gradient);
    return image;
}

// Where the solid fill gives way to its fade, each channel runs on from the
// fill's colour to the track's without turning back (but for the level a
// gradient's first colour may round apart from the solid one): two
// antialiased edges meeting inside one device pixel column would leave a
// pale line there.
TEST_F(ProgressFillTest, TheFillMeetsItsFadeWithoutAPaleLine)
{
    const QColor fill(224, 96, 64, 180), track(250, 246, 240);
    for (const double scale : { 1.0, 1.5, 2.0 })
        for (const double fraction : { 0.2, 0.3713, 0.55, 0.8061 }) {
            QImage image(QSize(360, 120) * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(track);
            const QRectF area(14.3, 10, 330, 100);
            {
                QPainter painter(&image);
                ProgressFill::paint(painter, area, Shapes::roundedRect(area, 20), fraction, fill, track, 18);
            }
            const ProgressFillGeometry parts = ProgressFillGeometry::of(area.width(), fraction, 18);
            const int y = int(60 * scale);
            const int first = int(std::ceil((area.left() + 2) * scale));
            const int last = int((area.left() + parts.solid + parts.fade + 2) * scale);
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = first + 1; x <= last; ++x)
                for (const int shift : { 16, 8, 0 })
                    ASSERT_GE(((row[x] >> shift) & 0xff) + 1, (row[x - 1] >> shift) & 0xff)
                        << "a pale column at " << x << " (" << x / scale << " pt), fill " << fraction << " at "
                        << scale << "x";
        }
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(
                { largest, std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                    std::abs(qBlue(left[x]) - qBlue(right[x])), std::abs(qAlpha(left[x]) - qAlpha(right[x])) });
        }
    }
    return largest;
}

// A running card's fill is repainted every few seconds: it is laid on the
// painting thread alone, not handed to Qt's painting threads, and its bands
// leave no seam (a row blended twice would show as a darker line); so is
// a repaint inside the face, which needs no clip and is laid in taller
// bands.
TEST_F(ProgressFillTest, ACardsFillStaysOnThePaintingThreadAndMatchesOneFillPixelForPixel)
{
    // A fill move's columns, and a new second across the face.
    const QRectF insides[] = { QRectF(100, 30, 60, 170), QRectF(40, 30, 280, 170) };
    const auto before = paintingThreadWakeups();
    const QImage banded = paintedCard(2, false);
    std::vector<QImage> bandedInside;
    for (const QRectF& inside : insides) bandedInside.push_back(paintedCard(2, false, inside));
    const auto after = paintingThreadWakeups();
    for (const auto& [thread, wakeups] : after) {
        const auto earlier = before.find(thread);
        EXPECT_TRUE(earlier != before.end() && earlier->second == wakeups)
            << "painting thread " << thread << " woke for the fill";
    }

    for (const double scale : { 1.0, 1.25, 1.5, 2.0 })
        EXPECT_LE(largestDifference(paintedCard(scale, false), paintedCard(scale, true)), 1) << "at " << scale;
    EXPECT_LE(largestDifference(banded, paintedCard(2, true)), 1);
    for (std::size_t i = 0; i < bandedInside.size(); ++i) {
        EXPECT_LE(largestDifference(bandedInside[i], paintedCard(2, true, insides[i])), 1) << "inside, case " << i;
        EXPECT_NE(bandedInside[i], banded) << "the repaint kept to its rectangle, case " << i;
    }
}

// A new second of the card's clock repaints a band inside its fill: there
// the fill is drawn without its shape's clip, and shows what a whole paint
// shows; a repaint over a rounded corner keeps the clip.
TEST_F(ProgressFillTest, ARepaintInsideTheShapeShowsWhatAWholePaintShows)
{
    const QRectF area(0, 0, 330, 200);
    QPainterPath shape;
    shape.addRoundedRect(area, 20, 20);
    const QColor fill(224, 96, 64, 180);
    const QColor track(250, 246, 240);
    const auto painted = [&](double scale, double fraction, const QRect& repainted) {
        QImage image(QSize(330, 200) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        ProgressFill::paint(painter, area, shape, fraction, fill, track, 18, repainted);
        return image;
    };
    const QRect whole;
    // Inside the shape the pixels are the same (at a fractional scale the
    // fill's antialiased edge may blend one level apart without the clip);
    // through the clip the bands of a partial repaint may round an edge
    // pixel by one, as before.
    struct Case {
        QRect repainted;
        bool inside;
    };
    const Case cases[] = {
        { QRect(200, 60, 60, 80), true }, // the clock's last cells, across the fill's edge
        { QRect(14, 60, 300, 80), true }, // the whole clock
        { QRect(20, 60, 30, 80), true }, // a first cell, in the solid fill or on the track
        { QRect(0, 0, 40, 40), false }, // over the top left corner
        { QRect(300, 150, 30, 50), false }, // over the bottom right corner
        { QRect(100, 0, 60, 10), true }, // along the top edge, between the rounded ends
        { QRect(200, -1, 22, 202), true }, // a moved edge's strip, top to bottom
        { QRect(8, -1, 22, 202), false }, // the same through the rounded ends
    };
    for (const double scale : { 1.0, 1.5, 2.0 })
        for (const double fraction : { 0.2, 0.7 })
            for (const Case& c : cases) {
                const QRect& r = c.repainted;
                const QRect device(QRectF(QRectF(r).topLeft() * scale, QRectF(r).size() * scale).toAlignedRect());
                const QImage full = painted(scale, fraction, whole).copy(device);
                const QImage part = painted(scale, fraction, r).copy(device);
                const int tolerance = c.inside && scale == std::floor(scale) ? 0 : 1;
                EXPECT_LE(largestDifference(full, part), tolerance)
                    << "at " << scale << ", fill " << fraction << ", repaint " << r.x() << "," << r.y();
            }
    EXPECT_TRUE(shape.contains(QRectF(cases[0].repainted))) << "the band of a new second lies inside the shape";
    EXPECT_FALSE(shape.contains(QRectF(cases[3].repainted)));
}

// A face's fill lays what the same fill through its whole outline lays,
// to the byte, under the clip a repaint brings: the strip of a moved
// edge through both rounded ends and between them, a repaint of a few
// corner rows or of the straight rows alone, at 1x and 2x, on a track
// that hides what lies under it and on one that does not.
TEST_F(ProgressFillTest, AFacesRepaintLaysWhatItsWholeOutlineLays)
{
    const QRectF area(0, 0, 320, 200);
    const ProgressFillFace face = ProgressFillFace::rounded(area, 20);
    ASSERT_GT(face.ends, 20) << "the corners reach past their radius";
    const QColor fill(224, 96, 64, 180);
    struct Painted final : QWidget {
        const ProgressFillFace* face = nullptr;
        bool byFace = true;
        double fraction = 0;
        QColor fill, track;
        void paintEvent(QPaintEvent* event) override
        {
            QPainter painter(this);
            // What lies under the card: a pattern that shows through where the
            // track does not hide it.
            for (int y = event->rect().top(); y <= event->rect().bottom(); ++y)
                painter.fillRect(QRect(event->rect().left(), y, event->rect().width(), 1),
                    QColor(40 + y % 7 * 20, 120, 200 - y % 5 * 30));
            if (byFace)
                ProgressFill::paint(
                    painter, *face, fraction, fill, track, 18, QRectF(event->rect()), &event->region());
            else
                ProgressFill::paint(painter, face->area, face->shape, fraction, fill, track, 18,
                    QRectF(event->rect()), &event->region());
        }
    } widget;
    widget.resize(320, 200);
    widget.face = &face;
    widget.fill = fill;
    const auto laid = [&](bool byFace, qreal scale, const QRegion& repainted) {
        QImage image(QSize(320, 200) * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(QColor(10, 20, 30));
        widget.byFace = byFace;
        widget.render(&image, QPoint(), repainted, QWidget::RenderFlags());
        return image;
    };
    const QRegion repaints[] = {
        QRect(0, 0, 30, 200), // a moved edge's strip through the left ends
        QRect(290, 0, 30, 200), // through the right ends
        QRect(150, 0, 24, 200), // between the ends
        QRect(0, 3, 26, 20), // a few rows of a corner
        QRect(140, 60, 40, 80), // the straight rows alone
        QRegion(QRect(0, 0, 30, 200)) - QRegion(QRect(0, 60, 30, 80)), // around the clock's rows
        QRect(0, 0, 320, 200), // the whole face
    };
    for (const QColor& track : { QColor(250, 246, 240), QColor(250, 246, 240, 200) })
        for (const qreal scale : { 1.0, 2.0 })
            for (const double fraction : { 0.0, 0.03, 0.08, 0.5, 0.96, 1.0 })
                for (const QRegion& repainted : repaints) {
                    widget.track = track;
                    widget.fraction = fraction;
                    const QImage byFace = laid(true, scale, repainted), byOutline = laid(false, scale, repainted);
                    EXPECT_TRUE(byFace == byOutline)
                        << "fill " << fraction << " at " << scale << "x, track alpha " << track.alpha()
                        << ", repaint at " << repainted.boundingRect().x() << "," << repainted.boundingRect().y()
                        << ": " << largestDifference(byFace, byOutline) << " apart";
                }
}

} // namespace
