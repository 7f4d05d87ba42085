#pragma once
// The timer cards in every state, for looking at them: the live card by
// phase, the composer's bare clock, the Pomodoro hero by phase, the
// time's-up card, the other-timer rows and the mascot's speech bubbles, in
// one appearance and the current language.

#include <filesystem>
#include <string>

#include <QImage>

#include "core/design/DesignTokens.h"

namespace bexo {

struct CardsGallery {
    CardsGallery() = delete;

    enum class Sheet { live, done, timesUp, hero, rows, clouds, running, idle, preview };

    static QImage render(Sheet sheet, Appearance appearance, const std::string& language, qreal devicePixelRatio = 2);
    // Writes "<sheet>-<light|dark>.png" for both sheets into the folder;
    // false when one failed.
    static bool writeAll(const std::filesystem::path& folder, const std::string& language, qreal devicePixelRatio = 2);
};

} // namespace bexo
