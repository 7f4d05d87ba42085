/*
 * Holds the show-and-hide state of a hint and derives a microphone button's symbol and words from
 * four flags. The hint relies on its counter: a press or a hide moves it on, so a timeout carrying
 * an older number does nothing.
 */
#include "app/cards/CardHelpButtons.h"

#include "app/cards/CardTexts.h"

namespace bexo {

bool ScheduleHint::toggle(bool editingLength, bool listening)
{
    // Counts even when the press hides or is refused. Show (1), hide (2), show (3): the late
    // timeout(1) leaves the third press's hint up.
    ++token;
    if (shown) {
        shown = false;
        return false;
    }
    // Tested after the hiding branch, so a press can still close a hint while editing or
    // listening.
    if (editingLength || listening) return false;
    shown = true;
    return true;
}

void ScheduleHint::timeout(int remembered)
{
    if (remembered == token) shown = false;
}

void ScheduleHint::hide()
{
    ++token;
    shown = false;
}

MicButtonContent MicButtonContent::of(
    bool bare, bool missedCatch, bool denied, bool listening, const std::string& shortcutGlyphs)
{
    MicButtonContent content;
    content.symbol = denied ? "mic.slash" : listening ? "mic.fill" : "mic";
    // A missed catch takes the plain look even on a bare card.
    if (bare && !missedCatch) {
        content.tooltip = listening ? cardText("Stop listening") : cardText("Say your timers");
        content.accessibilityLabel = listening ? cardText("Stop listening") : cardText("Dictate timers");
        return content;
    }
    content.squareLook = false;
    if (missedCatch) {
        content.tooltip = content.accessibilityLabel = cardText("Didn't catch that");
        return content;
    }
    content.accessibilityLabel = listening ? cardText("Stop dictation") : cardText("Dictate timers");
    content.tooltip = cardText("Dictate timers (%@)", { shortcutGlyphs.empty() ? "Ctrl+Alt+V" : shortcutGlyphs });
    return content;
}

} // namespace bexo
