#pragma once
// The live card's help button, which shows the scheduling hint for six
// seconds, and what its microphone button says in each dictation state.

#include <string>

namespace bexo {

// The hint's show-and-hide rule. Every press starts a new generation, so
// the timed hide of an older press never hides a hint a later one showed.
struct ScheduleHint {
    static constexpr double kShowSeconds = 6;

    bool shown = false;
    int token = 0;

    // A press of the help button; true when the caller must schedule the
    // timed hide (with the current token).
    bool toggle(bool editingLength, bool listening);
    // The timed hide of the press that remembered `remembered`.
    void timeout(int remembered);
    // Any other reason to hide it (editing opens, dictation listens, the
    // timer's phase changes).
    void hide();
};

struct MicButtonContent {
    std::string symbol;
    std::string tooltip;
    std::string accessibilityLabel;
    // The bare card's square look; else the older plain look.
    bool squareLook = true;

    // `shortcutGlyphs` is the dictation shortcut as shown ("Ctrl+Alt+V" when none
    // is installed).
    static MicButtonContent of(
        bool bare, bool missedCatch, bool denied, bool listening, const std::string& shortcutGlyphs);
};

} // namespace bexo
