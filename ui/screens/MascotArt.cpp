/*
 * Draws the mascot from vector shapes on a fixed 420 by 400 canvas. A name picks a row of kPoses,
 * which combines eyes, a mouth, a prop and a tilt; paint() fits the canvas into the frame, then
 * layers shadow, body, face, sprout and prop over one another. The helpers work in canvas
 * coordinates and leave their pen and brush set, so the next step has to set what it needs;
 * paint() saves the painter's state before it starts and restores it at the end.
 */
#include "ui/screens/MascotArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <QPainter>
#include <QPainterPath>

#include "core/mascot/MascotArtFile.h"

namespace bexo {

namespace {

const QColor kBody(0xEE, 0x8A, 0x74);
const QColor kBodyShade(0xD9, 0x74, 0x5F);
const QColor kInk(0x2B, 0x23, 0x20);
const QColor kCheek(0xF5, 0xA8, 0x98);
const QColor kPaper(0xFB, 0xF4, 0xEA);
const QColor kWater(0x9C, 0xD3, 0xE8);
const QColor kGlass(0xFF, 0xFF, 0xFF, 150);

enum class Eyes { open, closed, half, side, up, wink };
enum class Mouth { smile, wide, flat, smirk, pout, sip, open };
// `straw` is a smaller glass with a straw in it, whose upper end is placed to meet Mouth::sip.
enum class Prop { none, laptop, mug, glass, straw, hill, moon };

struct Pose {
    std::string_view name;
    Eyes eyes;
    Mouth mouth;
    Prop prop;
    double tilt; // degrees
};

// The second row has to stay second: poseFor() returns it by index for a name it doesn't find.
// Positive tilts turn clockwise, negative ones anticlockwise.
constexpr std::array<Pose, 13> kPoses { {
    { MascotArtFile::work, Eyes::open, Mouth::smile, Prop::laptop, 0 },
    { MascotArtFile::shortBreak, Eyes::open, Mouth::wide, Prop::mug, -4 },
    { MascotArtFile::longBreak, Eyes::closed, Mouth::smile, Prop::moon, -8 },
    { MascotArtFile::timers, Eyes::side, Mouth::smile, Prop::hill, 3 }, // bexo-eyes-away
    { MascotArtFile::eyesBlink, Eyes::closed, Mouth::flat, Prop::none, 0 },
    { MascotArtFile::waterGlass, Eyes::open, Mouth::wide, Prop::glass, 0 },
    { MascotArtFile::waterSip, Eyes::half, Mouth::sip, Prop::straw, 2 },
    { MascotArtFile::tricks, Eyes::wink, Mouth::wide, Prop::none, 6 },
    { MascotArtFile::lastThing, Eyes::up, Mouth::open, Prop::none, 0 },
    { MascotArtFile::moodNonchalant, Eyes::half, Mouth::smirk, Prop::none, -5 },
    { MascotArtFile::moodBored, Eyes::half, Mouth::flat, Prop::none, 8 },
    { MascotArtFile::moodCocky, Eyes::wink, Mouth::smirk, Prop::none, 4 },
    { MascotArtFile::moodPouty, Eyes::up, Mouth::pout, Prop::none, -3 },
} };

const Pose& poseFor(std::string_view name)
{
    for (const auto& pose : kPoses)
        if (pose.name == name) return pose;
    // Index 1 is shortBreak. A row put in ahead of it would change the fallback, and the compiler
    // would not notice.
    return kPoses[1];
}

QPen inkPen(double width)
{
    QPen pen(kInk, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The bean: wider at the bottom, a soft top.
QPainterPath bodyPath()
{
    // At each side joint the two control points and the joint lie on one straight line, as (340,
    // 150), (346, 240) and (352, 330) do, so the outline has no corner there. Move one control
    // point and its partner has to move too. The lowest point, (210, 372), is also the pivot of
    // the tilt in paint().
    QPainterPath path;
    path.moveTo(210, 60);
    path.cubicTo(300, 60, 340, 150, 346, 240);
    path.cubicTo(352, 330, 300, 372, 210, 372);
    path.cubicTo(120, 372, 68, 330, 74, 240);
    path.cubicTo(80, 150, 120, 60, 210, 60);
    return path;
}

// `at` is the centre of the eye. Qt takes arc angles in sixteenths of a degree, anticlockwise from
// three o'clock, hence the factor 16 here and in the mouths and the mug.
void paintEye(QPainter& p, QPointF at, Eyes eyes, bool left)
{
    p.setPen(inkPen(7));
    switch (eyes) {
    case Eyes::closed:
        p.setBrush(Qt::NoBrush);
        // 200° to 340° is the lower part of the ellipse, so the lid sags. The wink below takes 20°
        // to 160°, the upper part, and arches.
        p.drawArc(QRectF(at.x() - 16, at.y() - 10, 32, 24), 200 * 16, 140 * 16);
        return;
    case Eyes::half:
        p.setBrush(kInk);
        // A negative span runs clockwise and so keeps the lower half. The box goes from 12 above
        // `at` to 14 below, which puts the flat edge at at.y() + 1, just where the lid line is
        // drawn.
        p.drawChord(QRectF(at.x() - 13, at.y() - 12, 26, 26), 0, -180 * 16);
        p.drawLine(QPointF(at.x() - 16, at.y() + 1), QPointF(at.x() + 16, at.y() + 1));
        return;
    case Eyes::wink:
        if (!left) {
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(at.x() - 15, at.y() - 8, 30, 22), 20 * 16, 140 * 16);
            return;
        }
        // The eye passed as left stays open in a wink and is drawn by the code after the switch.
        break;
    default:
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(at, 13, 15);
    // The ink ellipse is the same for every open eye; the place of the glint gives the direction
    // of the gaze. For `side`, paint() moves both eyes as well.
    QPointF glint(-4, -5);
    if (eyes == Eyes::side) glint = QPointF(4, -5);
    if (eyes == Eyes::up) glint = QPointF(-2, -8);
    p.setBrush(kPaper);
    p.drawEllipse(at + glint, 4.5, 4.5);
}

void paintMouth(QPainter& p, Mouth mouth)
{
    p.setPen(inkPen(7));
    p.setBrush(Qt::NoBrush);
    const QPointF c(210, 242);
    switch (mouth) {
    case Mouth::smile:
        p.drawArc(QRectF(c.x() - 30, c.y() - 26, 60, 44), 200 * 16, 140 * 16);
        return;
    case Mouth::wide: {
        QPainterPath path;
        path.moveTo(c.x() - 34, c.y() - 6);
        path.cubicTo(c.x() - 24, c.y() + 34, c.x() + 24, c.y() + 34, c.x() + 34, c.y() - 6);
        path.closeSubpath();
        p.setBrush(kInk);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x5E, 0x50));
        // The lip curve is lowest at y = 266 (a quarter of 236 plus three quarters of 276), so the
        // tongue, from 249 to 261, stays within the mouth.
        p.drawEllipse(QPointF(c.x(), c.y() + 13), 12, 6);
        return;
    }
    case Mouth::flat:
        p.drawLine(QPointF(c.x() - 20, c.y() + 4), QPointF(c.x() + 20, c.y() + 4));
        return;
    case Mouth::smirk: {
        QPainterPath path;
        path.moveTo(c.x() - 24, c.y() + 6);
        path.cubicTo(c.x() - 4, c.y() + 12, c.x() + 16, c.y() + 8, c.x() + 28, c.y() - 6);
        p.drawPath(path);
        return;
    }
    case Mouth::pout:
        // The upper part of an ellipse: the corners point down, the reverse of the smile.
        p.drawArc(QRectF(c.x() - 18, c.y() + 2, 36, 26), 20 * 16, 140 * 16);
        return;
    case Mouth::sip:
        p.setBrush(kInk);
        p.drawEllipse(QPointF(c.x() + 6, c.y() + 6), 9, 8);
        return;
    case Mouth::open:
        p.setBrush(kInk);
        p.drawEllipse(QPointF(c.x(), c.y() + 6), 14, 17);
        return;
    }
}

void paintProp(QPainter& p, Prop prop)
{
    switch (prop) {
    case Prop::none:
        return;
    case Prop::laptop: {
        p.setPen(inkPen(6));
        p.setBrush(QColor(0x5C, 0x4F, 0x48));
        QPainterPath lid;
        lid.addRoundedRect(QRectF(130, 272, 160, 98), 10, 10);
        p.drawPath(lid);
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(108, 362, 204, 16), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(kBody);
        p.drawEllipse(QPointF(210, 320), 10, 10);
        return;
    }
    case Prop::mug: {
        p.setPen(inkPen(6));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(262, 290, 64, 72), 12, 12);
        p.setBrush(Qt::NoBrush);
        // Starts at six o'clock and runs anticlockwise to twelve, which leaves the right half of
        // the ellipse: a handle from x = 329, close to the mug's edge at 326.
        p.drawArc(QRectF(312, 304, 34, 38), -90 * 16, 180 * 16);
        p.setPen(inkPen(4));
        for (int i = 0; i < 3; ++i) {
            QPainterPath steam;
            const double x = 278 + i * 16;
            steam.moveTo(x, 278);
            steam.cubicTo(x - 8, 266, x + 8, 258, x, 244);
            p.drawPath(steam);
        }
        return;
    }
    case Prop::glass:
    case Prop::straw: {
        const bool sip = prop == Prop::straw;
        const QRectF glass = sip ? QRectF(244, 258, 62, 92) : QRectF(278, 250, 70, 106);
        QPainterPath cup;
        cup.moveTo(glass.topLeft());
        cup.lineTo(glass.topRight());
        cup.lineTo(glass.right() - 8, glass.bottom());
        cup.lineTo(glass.left() + 8, glass.bottom());
        cup.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kWater);
        // The water starts 32% below the rim: for the large glass, 106 high from y = 250, at about
        // 284. Its rectangle reaches past the bottom on purpose, as the intersection trims it to
        // the slanted sides and the base.
        p.drawPath(cup.intersected([&] {
            QPainterPath water;
            water.addRect(QRectF(glass.left(), glass.top() + glass.height() * 0.32, glass.width(), glass.height()));
            return water;
        }()));
        p.setPen(inkPen(6));
        // Half-transparent and painted after the water, so the water shows through and the outline
        // lies on top.
        p.setBrush(kGlass);
        p.drawPath(cup);
        if (sip) {
            p.setPen(inkPen(6));
            // Runs from the water's surface (about y = 287) to (218, 250), within the sip mouth
            // centred on (216, 248). Moving either means moving both.
            p.drawLine(QPointF(glass.left() + 30, glass.top() + 30), QPointF(218, 250));
        }
        return;
    }
    case Prop::hill: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xA9, 0xCF, 0xBF));
        QPainterPath hill;
        hill.moveTo(300, 150);
        hill.cubicTo(330, 104, 372, 104, 404, 150);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(0xF2, 0xC1, 0x6B));
        p.drawEllipse(QPointF(370, 84), 14, 14);
        // The horizon, so the hill reads as far away.
        p.setPen(QPen(QColor(0xA9, 0xCF, 0xBF), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(288, 151), QPointF(416, 151));
        return;
    }
    case Prop::moon: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2, 0xC1, 0x6B));
        QPainterPath moon;
        moon.addEllipse(QPointF(372, 64), 28, 28);
        QPainterPath bite;
        bite.addEllipse(QPointF(386, 54), 24, 24);
        // Taking a smaller, offset circle out of the disc leaves a crescent with nothing painted
        // in the gap, so it works on any background.
        p.drawPath(moon.subtracted(bite));
        QFont font;
        font.setPixelSize(34);
        font.setBold(true);
        p.setFont(font);
        // A mid lavender reads on light and dark washes alike.
        p.setPen(QColor(0x8A, 0x7F, 0xB8));
        p.drawText(QPointF(344, 160), QStringLiteral("z"));
        font.setPixelSize(24);
        p.setFont(font);
        p.drawText(QPointF(366, 128), QStringLiteral("z"));
        return;
    }
    }
}

} // namespace

// paint() draws something for any name, so this is how a caller can tell a pose from the fallback.
// The match is exact.
bool MascotArt::knows(std::string_view name)
{
    return std::any_of(kPoses.begin(), kPoses.end(), [&](const Pose& pose) { return pose.name == name; });
}

void MascotArt::paint(QPainter& painter, const QRectF& frame, std::string_view name)
{
    const Pose& pose = poseFor(name);
    // The smaller ratio lets the whole canvas fit. A frame of 210 × 400 gives min(0.5, 1) = 0.5, a
    // drawing of 210 × 200 that starts 200 below the frame's top.
    const double scale = std::min(frame.width() / width, frame.height() / height);
    // An empty frame draws nothing; returning ahead of save() keeps the saves and restores paired.
    if (scale <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(frame.center().x() - width * scale / 2, frame.bottom() - height * scale);
    painter.scale(scale, scale);

    // Shadow on the ground.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 34));
    painter.drawEllipse(QPointF(210, 384), 128, 12);

    // The tilt turns about the foot of the body, so the mascot rocks on its base: at -8° the top,
    // 312 above the pivot, swings about 43 to the left. The shadow is already painted and stays
    // level.
    painter.save();
    painter.translate(210, 372);
    painter.rotate(pose.tilt);
    painter.translate(-210, -372);

    const QPainterPath body = bodyPath();
    painter.setPen(inkPen(7));
    painter.setBrush(kBody);
    painter.drawPath(body);
    // A soft shade on the lower right.
    painter.save();
    // The shade ellipse reaches x = 390, well outside the body. The inner save and restore end the
    // clip before the feet and the prop, which also leave the outline.
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBodyShade);
    painter.drawEllipse(QPointF(300, 340), 90, 70);
    painter.restore();
    painter.setPen(inkPen(7));
    painter.setBrush(Qt::NoBrush);
    // The shade has covered the inner half of the stroke on that side, so the outline is drawn
    // again.
    painter.drawPath(body);

    // Feet.
    painter.setBrush(kBody);
    painter.drawEllipse(QPointF(160, 374), 26, 12);
    painter.drawEllipse(QPointF(260, 374), 26, 12);

    // Cheeks, eyes, mouth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCheek);
    painter.drawEllipse(QPointF(148, 236), 18, 11);
    painter.drawEllipse(QPointF(272, 236), 18, 11);
    const double eyeShift = pose.eyes == Eyes::side ? 12 : 0;
    paintEye(painter, QPointF(172 + eyeShift, 196), pose.eyes, true);
    paintEye(painter, QPointF(248 + eyeShift, 196), pose.eyes, false);
    paintMouth(painter, pose.mouth);

    // The sprout on top.
    painter.setPen(inkPen(6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(210, 62);
    stem.cubicTo(208, 44, 214, 34, 222, 26);
    painter.drawPath(stem);
    painter.setBrush(QColor(0x9C, 0xC9, 0x8A));
    QPainterPath leaf;
    leaf.moveTo(222, 28);
    leaf.cubicTo(236, 8, 262, 12, 268, 22);
    leaf.cubicTo(256, 38, 236, 40, 222, 28);
    painter.drawPath(leaf);

    // Still inside the tilt, so the prop leans with the body; the font set for the moon ends with
    // the restore.
    paintProp(painter, pose.prop);
    painter.restore();
    painter.restore();
}

} // namespace bexo
