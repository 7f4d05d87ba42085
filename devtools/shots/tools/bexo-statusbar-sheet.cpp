// Renders the status images (smile, sag, ring, clock, keep-awake dot) on a
// light and a dark bar, and the empty popover tile at its two widths, to a
// PNG for looking at them:
//   QT_QPA_PLATFORM=offscreen bexo-statusbar-sheet [out.png]

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/rope/OverlaySession.h"
#include "core/design/Accent.h"
#include "core/design/DesignTokens.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"
#include "ui/popover/TileShellView.h"
#include "ui/rope/RopeOverlayWindow.h"
#include "ui/tray/TrayIconRing.h"

using namespace bexo;
namespace S = DesignTokens;

namespace {

constexpr int kZoom = 4;
constexpr int kCell = 150;
// 24 units at zoom 4 plus 40 pixels for the real-size image and its label: 136. drawBar paints 24
// more, so one bar takes 160 pixels.
constexpr int kBarHeight = 24 * kZoom + 40;

struct Sample {
    const char* label;
    TrayIconImage image;
};

// The kind stays at its default here; clock() is the one that changes it.
TrayIconImage mark(double sag, double morph, double progress, bool awake, std::uint32_t tint)
{
    TrayIconImage m;
    m.sag = sag;
    m.morph = morph;
    m.progress = progress;
    m.awake = awake;
    m.tint = tint;
    return m;
}

// Sag, morph and progress keep their defaults, since only the text, dot and tint are set for a
// clock.
TrayIconImage clock(const char* text, bool awake, std::uint32_t tint)
{
    TrayIconImage m;
    m.kind = TrayIconImage::Kind::clock;
    m.clockText = text;
    m.awake = awake;
    m.tint = tint;
    return m;
}

// Paints one bar with its top at y. The caller must place the next one kBarHeight + 24 lower, the
// height filled here, or the two overlap.
void drawBar(QPainter& p, int y, bool dark)
{
    const int width = p.device()->width();
    const QColor bar = dark ? QColor(0x26, 0x26, 0x26) : QColor(0xEC, 0xEC, 0xEC);
    const QColor label = dark ? QColor(0xD0, 0xD0, 0xD0) : QColor(0x40, 0x40, 0x40);
    p.fillRect(QRect(0, y, width, kBarHeight + 24), bar);
    // The tints depend on the bar: the resting samples use lime and the running ones coral, each
    // in its variant for a light or dark bar.
    const std::uint32_t idle = accentTrayColor(Accent::lime, dark);
    const std::uint32_t running = accentTrayColor(Accent::coral, dark);
    const Sample samples[] = {
        { "resting smile", mark(0, 0, 1, false, idle) },
        { "full sag", mark(1, 0, 1, false, idle) },
        { "half morph", mark(0, 0.5, 1, false, running) },
        { "ring 50 %", mark(0, 1, 0.5, false, running) },
        { "ring 10 %", mark(0, 1, 0.1, false, running) },
        { "clock", clock("24:13", false, running) },
        { "keep-awake", mark(0, 1, 0.75, true, running) },
        { "clock awake", clock("1:05:09", true, running) },
    };
    int x = 16;
    p.setFont(Typefaces::font(S::Fonts::caption(12)));
    for (const Sample& s : samples) {
        // The size is in unzoomed units, so it is multiplied by kZoom wherever the magnified
        // picture is measured.
        const QSizeF size = TrayIconRing::size(s.image);
        QImage image = TrayIconRing::render(s.image, kZoom);
        image.setDevicePixelRatio(1); // shown magnified
        // Centres the image in a 24 unit bar. One that is 18 units high starts (24 - 18) / 2 * 4 =
        // 12 pixels below the bar's 12 pixel margin.
        const int top = y + 12 + int((24 - size.height()) / 2 * kZoom);
        p.drawImage(QPointF(x, top), image);
        // The image's own box, to see its size rule.
        p.setPen(QPen(QColor(128, 128, 128, 90), 1, Qt::DotLine));
        p.drawRect(QRectF(x, top, size.width() * kZoom, size.height() * kZoom));
        // And at its real size.
        p.drawImage(QPointF(x, y + kBarHeight - 6), TrayIconRing::render(s.image, 1));
        // The dotted box left its own pen on the painter, so the label colour is set again for
        // each sample.
        p.setPen(label);
        p.drawText(QPointF(x + size.width() + 10, y + kBarHeight + 10), QString::fromUtf8(s.label));
        // A wide clock pushes the next sample along: 30 units give 144 pixels and still step by
        // kCell, 150, while 40 units step by 184.
        x += std::max(kCell, int(size.width() * kZoom) + 24);
    }
}

// The view is never shown; it is rendered straight into an image with twice the pixels. At 360 by
// 160 that is 720 by 320, and the pixel ratio of 2 makes it draw at 360 by 160 again.
QImage tile(int width, int height, Appearance appearance)
{
    TileShellView view;
    ThemeColors::setAppearance(&view, appearance);
    view.resize(width, height);
    QImage image(view.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it is cleared first; parts the view leaves unpainted
    // let the sheet's grey through.
    image.fill(Qt::transparent);
    view.render(&image);
    return image;
}

// A rope pulled from `anchor` to `mouse`, stepped for half a second.
QImage rope(QSize canvas, RopePoint anchor, RopePoint mouse, double seconds, bool dark)
{
    OverlaySession session;
    session.anchor = anchor;
    // The pointer starts on the anchor, so the rope is pulled out from nothing by the loop below.
    session.mouse = anchor;
    session.seconds = seconds;
    session.accent = accentColor(Accent::coral);
    // A fixed start keeps the simulated time independent of the real clock. Thirty steps of 1/60
    // second make the half second.
    Instant now = Instant::sinceReferenceDate(1000);
    for (int i = 0; i < 30; ++i) {
        // The pointer moves across in the first frames, then holds.
        const double t = std::min(1.0, i / 12.0);
        // Always worked out from the anchor, so no error adds up: step 6 is halfway, and from step
        // 12 on the pointer rests on the target while the rope settles.
        session.mouse = anchor + (mouse - anchor) * t;
        session.engine.tick(now, {}, session);
        now += 1.0 / 60;
    }
    QImage image(canvas * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(dark ? QColor(0x1E, 0x1E, 0x1E) : QColor(0xF0, 0xEB, 0xE3));
    QPainter p(&image);
    RopeOverlayWindow::drawRope(p, session, canvas);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The faces are registered before the first drawing call asks for a font.
    Typefaces::registerFaces();
    setAccentSoftCoral(true);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("statusbar-sheet.png");

    // Room for the eight samples at the smallest step, plus 200 spare for wide clocks: 1400
    // pixels.
    const int width = 8 * kCell + 200;
    // Each block starts where the one above ends: the bars take 2 * 160, so the tiles begin at 340
    // and the ropes at 720. Changing a height in drawBar or the tile loop means changing these
    // sums too.
    const int popoverTop = 2 * (kBarHeight + 24) + 20;
    const int ropeTop = popoverTop + 2 * 180 + 20;
    QImage sheet(width, ropeTop + 280, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x90, 0x90, 0x90));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    drawBar(p, 0, false);
    drawBar(p, kBarHeight + 24, true);

    int x = 20;
    int y = popoverTop;
    for (Appearance a : { Appearance::light, Appearance::dark }) {
        p.drawImage(QPointF(x, y), tile(360, 160, a));
        p.drawImage(QPointF(x + 380, y), tile(272, 160, a));
        y += 180;
    }
    p.setPen(Qt::white);
    p.setFont(Typefaces::font(S::Fonts::caption(12)));
    p.drawText(QPointF(x + 700, popoverTop + 20), "empty popover: menu 360 and confirm 272, light and dark");

    // The rope on a light and a dark desktop; the last one's label is
    // pushed inside the right edge.
    const QSize canvas(380, 260);
    p.drawImage(QPointF(20, ropeTop), rope(canvas, { 60, 4 }, { 300, 190 }, 75, false));
    p.drawImage(QPointF(420, ropeTop), rope(canvas, { 60, 4 }, { 300, 190 }, 1500, true));
    p.drawImage(QPointF(820, ropeTop), rope(canvas, { 200, 4 }, { 370, 250 }, 42, false));
    p.setPen(Qt::white);
    p.drawText(QPointF(1220, ropeTop + 20), "rope: 1:15, 25:00, 42s");
    // Painting is ended before the sheet is saved, so the painter is finished with the image by
    // then.
    p.end();
    return sheet.save(out) ? 0 : 1;
}
