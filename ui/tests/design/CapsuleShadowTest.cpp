#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include "QtTestApplication.h"
#include "ui/design/CapsuleShadow.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The shadow of one capsule on a paper-coloured image of `scale` device
// pixels a point, placed `shift` points off the grid.
QImage shadowImage(bool cached, qreal scale, QPointF shift, qreal radius)
{
    QImage image(QSize(120, 60) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0xF4, 0xEE, 0xE4));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(shift);
    const QRectF shape(20, 14, 80, 30);
    const QColor color(0xEE, 0x8A, 0x74, int(0.32 * 255));
    if (cached)
        CapsuleShadow::paint(painter, shape, color, radius);
    else
        CapsuleShadow::paintRings(painter, shape, color, radius);
    return image;
}

int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q)) });
        }
    return largest;
}

// The kept images are pixmaps: they need the application.
struct CapsuleShadowTest : QtApplicationTest { };

} // namespace

TEST_F(CapsuleShadowTest, TheKeptImageDrawsWhatTheRingsDrawAtEveryScaleAndPlacement)
{
    struct Case {
        qreal scale;
        QPointF shift;
        qreal radius;
    };
    const Case cases[] = {
        { 1, { 0, 0 }, 6 },
        { 2, { 0, 0 }, 6 },
        { 1, { 0.3, 0.7 }, 6 },
        { 2, { 0.25, 0.5 }, 2 },
        { 1.5, { 0.1, 0.4 }, 4.4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " shift " << c.shift.x() << "," << c.shift.y()
                                        << " radius " << c.radius);
        const QImage drawn = shadowImage(false, c.scale, c.shift, c.radius);
        // The first paint fills the cache, the second blits from it. The
        // rings composed first round once more: two levels at most (a ring
        // a pixel off would differ by tens).
        EXPECT_LE(largestChannelDifference(drawn, shadowImage(true, c.scale, c.shift, c.radius)), 2);
        EXPECT_LE(largestChannelDifference(drawn, shadowImage(true, c.scale, c.shift, c.radius)), 2);
    }
}

TEST_F(CapsuleShadowTest, APainterThatTurnsGetsTheRingsDrawnStraight)
{
    QImage cached(100, 100, QImage::Format_ARGB32_Premultiplied);
    cached.fill(Qt::white);
    QImage rings = cached;
    for (QImage* image : { &cached, &rings }) {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(50, 50);
        painter.rotate(30);
        const QRectF shape(-30, -10, 60, 20);
        if (image == &cached)
            CapsuleShadow::paint(painter, shape, QColor(0, 0, 0, 80), 6);
        else
            CapsuleShadow::paintRings(painter, shape, QColor(0, 0, 0, 80), 6);
    }
    EXPECT_EQ(cached, rings);
}
