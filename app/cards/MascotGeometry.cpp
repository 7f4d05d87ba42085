/*
 * Derives drawing sizes from fixed proportions: a pose's height from its width, and a bubble's
 * size and insets from the length of its text.
 */
#include "app/cards/MascotGeometry.h"

#include <algorithm>

#include "core/foundation/UnicodeText.h"
#include "core/mascot/MascotArtFile.h"

namespace bexo {

double MascotGeometry::phaseStillHeight(std::string_view pose, double width)
{
    if (pose == MascotArtFile::shortBreak) return width * 743 / 800;
    if (pose == MascotArtFile::longBreak) return width * 800 / 512;
    // Any other pose, unknown ones included, gets this ratio.
    return width * 800 / 754;
}

SpeechCloudLayout SpeechCloudLayout::of(std::string_view text, double cap)
{
    const auto n = static_cast<double>(text::characterCount(text));
    SpeechCloudLayout layout;
    if (n > 22) {
        layout.width = cap;
    } else {
        const double f = n * 6.6 + 8;
        // The cap has the last word, even below 118. Ten characters give 74 / 0.64 = 115.6, raised
        // to 118; twenty give 140 / 0.64 = 218.75.
        layout.width = std::min(f < 58 ? 118.0 : std::max(f / 0.64, 118.0), cap);
    }
    const bool oval = n < 23;
    layout.art = std::string(oval ? ovalArt : roundArt);
    // Uses the capped width, so the art keeps its proportions.
    layout.height = layout.width / (oval ? 1.6546961325966851 : 1.2);
    layout.leading = layout.width * (oval ? 0.2 : 0.16);
    layout.trailing = layout.width * (oval ? 0.14 : 0.12);
    layout.top = layout.height * 0.1;
    layout.bottom = layout.height * (oval ? 0.32 : 0.3);
    return layout;
}

} // namespace bexo
