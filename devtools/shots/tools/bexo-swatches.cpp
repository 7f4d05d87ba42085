// Renders the design tokens (both appearances, the phase paints, the
// accents and the two faces) to a PNG for looking at them:
//   QT_QPA_PLATFORM=offscreen bexo-swatches [out.png]

#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "core/design/Accent.h"
#include "core/design/DesignTokens.h"
#include "core/foundation/EnumText.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

using namespace bexo;
namespace S = DesignTokens;

namespace {

// main places the two columns side by side, so the image is twice this wide.
constexpr int kColumnWidth = 560;
constexpr int kRowHeight = 30;

// Pads to six digits, so 0xA1B2 becomes "#00A1B2". Six is a minimum width: a value above 0xFFFFFF
// would print longer.
QString hexText(std::uint32_t hex)
{
    return QString("#%1").arg(hex, 6, 16, QChar('0')).toUpper();
}

// The length is passed along because a string_view need not end in a null character.
QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The default outline is an invalid colour, which means none is drawn. Drawing one replaces the
// painter's pen, so callers set their own pen after this call and not before it.
void roundedFill(QPainter& p, const QRectF& r, double radius, const QColor& fill, const QColor& outline = {})
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, fill);
    if (outline.isValid()) {
        p.setPen(QPen(outline, S::Size::outline));
        p.drawPath(path);
    }
}

// One appearance: swatches, phase paints, accents and type.
void drawColumn(QPainter& p, int x, Appearance appearance)
{
    // Resolves a swatch for this column's appearance, so both columns can be painted in one run
    // without switching a global theme.
    const auto c = [&](const S::Swatch& s) { return ThemeColors::color(s, appearance); };
    const bool dark = appearance == Appearance::dark;
    const int pad = int(S::Space::popoverHorizontal);
    // The running top edge of the next section. Each section must add its full height here, or the
    // following one paints over it.
    int y = int(S::Space::popoverVertical);
    p.fillRect(QRect(x, 0, kColumnWidth, p.device()->height()), c(S::Swatches::paper));

    p.setFont(Typefaces::font(S::Fonts::title));
    p.setPen(c(S::Swatches::ink));
    p.drawText(QPointF(x + pad, y + 24), dark ? "Dark" : "Light");
    y += 44;

    p.setFont(Typefaces::font(S::Fonts::label(12)));
    // Each token adds a row of 30 pixels and moves everything below it down, while main fixes the
    // image height; a longer list needs a taller image.
    for (const auto& named : S::Swatches::all) {
        const QRectF chip(x + pad, y + 3, 56, kRowHeight - 6);
        roundedFill(p, chip, 6, c(named.swatch), c(S::Swatches::line));
        p.setPen(c(S::Swatches::ink));
        p.drawText(QPointF(x + pad + 70, y + 20), qText(named.name));
        p.setPen(c(S::Swatches::inkMuted));
        // The text is the token's own value for this appearance, printed beside the colour that
        // ThemeColors made of it, so the two can be compared.
        p.drawText(QPointF(x + pad + 220, y + 20), hexText(named.swatch.hex(dark)));
        y += kRowHeight;
    }
    y += int(S::Space::sm);

    // Phase paints: a wash card with its text, a progress bar and round dashes.
    const std::pair<PomodoroPhase, const char*> phases[] = { { PomodoroPhase::work, "Focus" },
        { PomodoroPhase::shortBreak, "Short break" }, { PomodoroPhase::longBreak, "Long break" } };
    // What is left of the column after both margins and the two gaps, shared by the three cards,
    // so the last card ends at the right margin.
    const double cardWidth = (kColumnWidth - 2 * pad - 2 * S::Space::xs) / 3;
    for (int i = 0; i < 3; ++i) {
        const auto paint = S::paint(phases[i].first);
        const QRectF card(x + pad + i * (cardWidth + S::Space::xs), y, cardWidth, 92);
        roundedFill(p, card, S::Radius::card, c(paint.wash));
        p.setPen(c(paint.text));
        p.setFont(Typefaces::font(S::Fonts::phaseWord(20)));
        p.drawText(card.adjusted(14, 10, -8, 0), Qt::AlignLeft | Qt::AlignTop, phases[i].second);
        // Inset by 14 on both sides, the same left edge as the word above and the dashes below.
        const QRectF track(card.left() + 14, card.top() + 50, card.width() - 28, S::Size::progressBar);
        roundedFill(p, track, 2, c(paint.track));
        // Filled to 60 percent, so that accent and track are both visible on the wash.
        roundedFill(p, QRectF(track.topLeft(), QSizeF(track.width() * 0.6, track.height())), 2, c(paint.accent));
        for (int d = 0; d < 4; ++d) {
            const QRectF dash(card.left() + 14 + d * (S::Size::dashWidth + 6), card.top() + 66, S::Size::dashWidth,
                S::Size::dashHeight);
            // The first two dashes take the accent and the last two the track, showing a round
            // that is half done.
            roundedFill(p, dash, 2.5, c(d < 2 ? paint.accent : paint.track));
        }
    }
    y += 92 + int(S::Space::md);

    // Accents: fill with its ink, and the tray tint on this bar.
    const double accentWidth = (kColumnWidth - 2 * pad - 3 * S::Space::xs) / 4;
    int i = 0;
    for (auto accent : allCases<Accent>()) {
        const QRectF chip(x + pad + i * (accentWidth + S::Space::xs), y, accentWidth, 44);
        roundedFill(p, chip, S::Radius::chip, ThemeColors::accent(accent));
        p.setPen(ThemeColors::accentCardInk(accent));
        p.setFont(Typefaces::font(S::Fonts::button(14)));
        p.drawText(chip, Qt::AlignCenter, QString::fromStdString(accentTitle(accent)));
        p.setPen(ThemeColors::trayColor(accent, dark));
        p.setFont(Typefaces::font(S::Fonts::caption(11)));
        p.drawText(QPointF(chip.left() + 4, chip.bottom() + 16), "bar " + hexText(accentTrayColor(accent, dark)));
        ++i;
    }
    // The chip's 44 plus 28 for the bar caption, whose baseline lies 16 below the chip.
    y += 44 + 28;

    // Type: the display face for numbers and titles, the text face for text.
    p.setPen(c(S::Swatches::ink));
    const QFont hero = Typefaces::font(S::Fonts::hero(84));
    p.setFont(hero);
    p.drawText(QPointF(x + pad, y + 72), "25:00");
    y += 92;
    const std::pair<S::FontRole, const char*> samples[] = {
        { S::Fonts::title, "Bricolage Grotesque title 22 heavy" },
        { S::Fonts::listNumber(20), "List number 20 bold 0123456789" },
        { S::Fonts::body, "Inter body 15: Take your time. Or don't." },
        { S::Fonts::bodyStrong, "Inter body strong 15: ¿Ya toca descanso?" },
        { S::Fonts::label(12), "LABEL 12 SEMIBOLD" },
        { S::Fonts::caption(11), "Caption 11 regular, inkSoft" },
    };
    // Text is placed by its baseline, so each line drops by its own size first. At size 15 the
    // baseline is y + 19 and the next line starts at y + 29.
    for (const auto& [role, text] : samples) {
        p.setFont(Typefaces::font(role));
        // Sizes up to 12 use the softer ink, which here covers the label and the caption.
        p.setPen(c(role.size <= 12 ? S::Swatches::inkSoft : S::Swatches::ink));
        p.drawText(QPointF(x + pad, y + role.size + 4), text);
        y += int(role.size) + 14;
    }
}

} // namespace

// Exits with 0 when all went well, 1 when the image could not be written and 2 when it was written
// but the faces were not registered.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setAccentSoftCoral(true);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("bexo-swatches.png");
    // Registered before any drawing asks for a font. A failure does not stop the run: the sheet is
    // still painted and its footer says so.
    const bool registered = Typefaces::registerFaces();

    QImage image(2 * kColumnWidth, 1230, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is saved, which ends the painting
        // first.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawColumn(p, 0, Appearance::light);
        drawColumn(p, kColumnWidth, Appearance::dark);
        p.setFont(Typefaces::font(S::Fonts::caption(11)));
        // The footer starts in the left column, on light paper, so it takes the light value of the
        // muted ink.
        p.setPen(ThemeColors::fromHex(S::Swatches::inkMuted.light));
        p.drawText(QPointF(20, image.height() - 12),
            QString("faces registered: %1, available: %2")
                .arg(registered ? "yes" : "no", Typefaces::isAvailable() ? "yes" : "no"));
    }
    if (!image.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    // Only the path goes to standard output and errors go to standard error, so a script can read
    // the file name from here.
    std::printf("%s\n", qPrintable(out));
    return registered ? 0 : 2;
}
