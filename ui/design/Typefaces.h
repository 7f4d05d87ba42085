#pragma once
// The two shipped faces for Qt: registered once for the process, and the
// font roles of the design tokens turned into QFonts. A role asks for its
// family by name whatever the registration gave, so a missing file falls
// back to whatever the font system substitutes.

#include <filesystem>

#include <QFont>

#include "core/design/DesignTokens.h"

namespace bexo {

struct Typefaces {
    Typefaces() = delete;

    // The resources folder: $BEXO_RESOURCES, else the installed share/bexo
    // beside the executable, else the source tree's resources.
    static std::filesystem::path resourceDirectory();

    // Registers both faces for the process (thread-safe, once); false when a
    // face's files are missing or the font database refused one.
    static bool registerFaces();
    // Both family names resolve to themselves.
    static bool isAvailable();

    static QFont::Weight weight(DesignTokens::Weight weight);
    // Registers, then builds the role's font in points. Qt 6.4 has no
    // tabular-figures switch: draw clock digits with `digitCellWidth`.
    static QFont font(const DesignTokens::FontRole& role);
    // The advance of the widest digit, the cell each digit of a clock takes.
    static qreal digitCellWidth(const QFont& font);
};

} // namespace bexo
