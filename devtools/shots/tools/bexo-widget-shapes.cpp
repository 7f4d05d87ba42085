// Renders the phone widgets' four shapes (smile arc, progress ring, plus
// mark, disc with plus) at a few fractions, light and dark, to a PNG:
//   QT_QPA_PLATFORM=offscreen bexo-widget-shapes [out.png]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "core/design/SharedDesign.h"
#include "core/mascot/WidgetGeometry.h"
#include "ui/design/WidgetShapePaths.h"

using namespace bexo;

namespace {

// A band is two rows of kCell + kLabel, so 2 * (120 + 22) = 284 high, and the light and dark bands
// together make the picture 568 high.
constexpr int kCell = 120;
constexpr int kLabel = 22;

// Splits a 0xRRGGBB number into its channels: 0x8A95A5 gives 138, 149 and 165. Bits above the
// lowest 24 are ignored, and opacity comes in separately.
QColor colour(std::uint32_t rgb, double opacity = 1)
{
    QColor c(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

// Paints one band from top downwards: smiles in the upper row, rings in the lower, one column per
// fraction, and the two plus shapes in the eighth column.
void drawRow(QPainter& p, int top, bool dark)
{
    const Shade ink = CompanionPalette::ink(dark);
    const Shade track = CompanionPalette::ringTrack(dark);
    p.fillRect(QRect(0, top, p.device()->width(), 2 * (kCell + kLabel)), colour(CompanionPalette::screen(dark).rgb));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Besides ordinary fractions this holds a missing one, one above 1 and NaN, to show what the
    // shapes make of them. The names below match by index, and the loop's 7 must follow both
    // lists.
    const std::optional<double> fractions[] = { std::nullopt, 0.0, 0.25, 0.5, 1.0, 1.5, nan };
    const char* names[] = { "none", "0", "0.25", "0.5", "1", "1.5", "NaN" };
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (int i = 0; i < 7; ++i) {
        const QRect cell(i * kCell, top, kCell, kCell);
        const WidgetRect smileRect { cell.x() + 14.0, cell.y() + 30.0, kCell - 28.0, 50 };
        const double stroke = LockSmileMetrics::stroke(smileRect.width);
        // The track is stroked first so that the ink arc lies on top of it.
        p.setPen(QPen(colour(track.rgb, track.opacity), stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(painterPath(LockSmileShape {}.path(smileRect)));
        p.setPen(QPen(colour(ink.rgb), stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(painterPath(LockSmileShape { fractions[i] }.path(smileRect)));

        const QRect ring(i * kCell, top + kCell + kLabel, kCell, kCell);
        const WidgetRect ringRect { ring.x() + 20.0, ring.y() + 10.0, 80, 80 };
        p.setPen(QPen(colour(track.rgb, track.opacity), LockRingMetrics::stroke));
        p.drawPath(painterPath(LockRingShape {}.path(ringRect)));
        p.setPen(QPen(colour(ink.rgb), LockRingMetrics::stroke, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(painterPath(LockRingShape { fractions[i] }.path(ringRect)));
        p.setPen(colour(CompanionPalette::secondary(dark).rgb));
        // QRect::bottom() is the last row inside, so for a cell at 0 it is 119. The label then
        // runs from 109 to 131, within the 142 of the row.
        p.drawText(QRect(cell.x(), cell.bottom() - 10, kCell, kLabel), Qt::AlignCenter, names[i]);
        p.drawText(QRect(ring.x(), ring.bottom() - 10, kCell, kLabel), Qt::AlignCenter, names[i]);
    }
    // The plus mark stroked, and the disc with its cross cut out.
    const int x = 7 * kCell;
    p.setPen(QPen(colour(ink.rgb), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(painterPath(PlusMark { 28 }.path({ x + 20.0, top + 20.0, 80, 80 })));
    // Without a pen the disc is only filled, so no outline narrows the cross cut out of it.
    p.setPen(Qt::NoPen);
    p.setBrush(colour(ink.rgb));
    p.drawPath(painterPath(DiscWithPlus { 28, 5 }.path({ x + 20.0, top + kCell + kLabel + 10.0, 80, 80 })));
    // The same painter draws the next band, where a leftover brush would fill the arcs and rings.
    p.setBrush(Qt::NoBrush);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("widget-shapes.png");
    QImage image(8 * kCell, 4 * (kCell + kLabel), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawRow(p, 0, false);
        drawRow(p, 2 * (kCell + kLabel), true);
    }
    return image.save(out) ? 0 : 1;
}
