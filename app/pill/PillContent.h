#pragma once
// What the floating pill shows, as plain values: which timer it shows,
// the caption beside the live time, the progress fill, the buttons, the
// ringing pill's texts, the paddings, the run key its hide button
// remembers and how opaque it is under the pointer. The widgets only lay
// these out and paint them.

#include <string>

#include "app/cards/TimerLooks.h"
#include "app/model/TimerModel.h"
#include "core/timer/Timer.h"

namespace bexo {

struct PillContent {
    PillContent() = delete;

    // The pill's size when its texts fit; a pill whose texts need more
    // (a longer language, larger text) grows, up to `widest`.
    static constexpr double width = 280;
    static constexpr double height = 40;
    static constexpr double widest = 440;
    // The live pill's stack.
    static constexpr double liveSpacing = 10;
    static constexpr double headSide = 28;
    static constexpr double headBorder = 1.5;
    static constexpr double buttonSide = 30;
    static constexpr double buttonBorder = 1.5;
    static constexpr double buttonSymbolSize = 10;
    static constexpr double revealedGap = 4;
    static constexpr double fillFeather = 18;
    // The ringing pill's stack.
    static constexpr double ringingSpacing = 8;
    static constexpr double ringingLeading = 14;
    static constexpr double ringingTrailing = 5;
    static constexpr double ringingButtonPadding = 14;
    static constexpr double ringingButtonHeight = 30;
    // sRGB (43, 35, 32) and (251, 244, 234): the ink and paper swatches'
    // light values, whatever the scheme.
    static constexpr std::uint32_t ringingInk = 0x2B2320;
    static constexpr std::uint32_t ringingButtonText = 0xFBF4EA;
    // A drag begins this far from the press.
    static constexpr double dragMinimum = 3;

    // The timer the pill shows: the first ringing Pomodoro, else the first
    // ringing timer, else the live timer of the glance (a running or paused
    // Pomodoro, else the focused live timer, else the first); none when
    // nothing runs, is paused or rings.
    static TimerModel::Slot subject(const TimerModel& model);

    // The line beside the live time: "Paused", the intention or "Focus",
    // "Break · n of m done", "Long break", or the plain timer's name or
    // "Timer", in the current language (an intention or a name as typed).
    static std::string caption(const Timer& slot);
    // "Break · n of m done" with m at least 1.
    static std::string breakCaption(int pomodoroRound, int roundsPerSet);

    // The share of the fill: 1 − min(p, 1) for the share of the run left
    // p; a negative or undefined p gives 1.
    static double fillFraction(double progress);
    static double fillFraction(const Timer& slot, Instant now);
    // The fill colour: the Pomodoro phase's, the work phase's for a plain timer.
    static TimerLookColor fillColor(const Timer& slot, bool dark);
    // The fill eases while the timer runs, unless motion is reduced.
    static bool fillAnimates(const Timer& slot, bool reduceMotion);

    struct Button {
        std::string systemImage;
        std::string label; // English; also its help text
        bool filled = false;
        bool operator==(const Button&) const = default;
    };
    // "Pause" with "pause.fill" while running, else "Resume" with "play.fill"
    // ("Start focus" / "Start break" for a Pomodoro phase that waits to start).
    static Button pauseButton(const Timer& slot);
    static Button hideButton();

    static double leadingPadding(bool showsHead) { return showsHead ? 6 : 14; }
    static double trailingPadding(bool hovering) { return hovering ? 5 : 14; }

    // The ringing pill: its name trimmed (empty stays empty) and its button,
    // "Continue" for a Pomodoro and "Stop" for a plain timer (English).
    static std::string ringingName(const Timer& slot);
    // The ringing pill's width: "Time's up", the name, the spacer and the
    // button at their natural widths with the stack's gaps, between `width`
    // and `widest`.
    static double ringingWidth(double timesUpWidth, double nameWidth, double buttonWidth);
    static std::string ringingAction(const Timer& slot);

    // The run identifier, else the timer's own, as upper-case UUID text.
    static std::string runKey(const Timer& slot);

    // How opaque the pill should be: 1 with the pointer outside; inside, 1
    // while it rings, is pressed or dragged, or shows its controls, else
    // 0.15 (0.45 when transparency is reduced).
    static double targetAlpha(bool inside, bool ringing, bool pressing, bool revealed, bool reduceTransparency);
};

} // namespace bexo
