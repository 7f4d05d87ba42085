#pragma once
// How the popover's menu view changes on screen: a new page (or the welcome
// card coming and going) fades in over a picture of the old one that fades
// out, and an overlay menu fades in as it opens and out as it closes. With
// reduced motion, and in still pictures, every change is immediate.

#include <QEasingCurve>
#include <QPixmap>

class QWidget;

namespace bexo {

struct PopoverTransitions {
    PopoverTransitions() = delete;

    // Page and menu changes: ease-out over 0.25 s.
    static constexpr int kChangeMs = 250;
    // The welcome card showing or leaving: ease-in-out over 0.15 s.
    static constexpr int kWelcomeMs = 150;

    // Lays `before` over the top of `host` and fades it out; the picture
    // takes no clicks and goes when the fade ends.
    static void crossFade(QWidget& host, const QPixmap& before, int ms, QEasingCurve::Type curve);
    // Shows and fades in, or fades out and then hides, `widget`.
    static void fade(QWidget& widget, bool in, int ms);
    // Whether a fade is running on `widget` (tests).
    static bool fading(const QWidget& widget);
};

} // namespace bexo
