#pragma once
// What the live card of one timer shows: its state pill, headline, clock,
// progress, which buttons and what each calls, and the values it hands the
// Pomodoro hero. The widget lays these out; nothing here needs Qt.

#include <optional>
#include <string>
#include <vector>

#include "app/model/TimerModel.h"

namespace bexo {

enum class RunningTimerCardKind { timer, pomodoro, done };

enum class CardAction { toggleRun, reset, stop, skipPhase, dismissFinished };

struct CardButton {
    enum class Fill { coral, paperCard };
    std::string title; // also the accessibility label and, icon-only, the tooltip
    std::string symbol;
    Fill fill = Fill::paperCard;
    bool iconOnly = false;
    double height = 40;
    CardAction action = CardAction::stop;
    bool operator==(const CardButton&) const = default;
};

// The values the Pomodoro hero lays out.
struct PomodoroHeroValues {
    std::optional<std::string> pill;
    std::optional<std::string> headline;
    std::string time;
    double fraction = 0; // share left
    bool animateProgress = false;
    std::string pose;
    double bexoWidth = 112;
    double timeReserve = 100;
    double bexoDrop = 0;
    std::optional<int> segmentsRound;
    int rounds = 4;
    std::vector<CardButton> buttons;
};

struct RunningTimerCardContent {
    RunningTimerCardContent() = delete;

    // A plain timer card over an idle or paused timer can open its editor.
    static bool canEditLength(RunningTimerCardKind kind, const Timer& timer);

    static std::string pillText(const Timer& timer);
    // Only a running or paused break has one.
    static std::optional<std::string> phaseHeadline(const Timer& timer);
    // The idle card's invitation; a language model lets it invite speech.
    static std::string idleInvite(bool languageModelAvailable);
    // What the help button shows under the invitation: a few things to type
    // that read in the current language, each with what it gives.
    struct TypedExample {
        std::string typed;
        std::string gives;
        bool operator==(const TypedExample&) const = default;
    };
    static std::vector<TypedExample> typedExamples();

    static std::string clockText(const Timer& timer);
    static double clockSize(bool bare) { return bare ? 96 : 64; }
    // Letter tracking of the clock: minus 2 % of its size.
    static double clockTracking(bool bare) { return -0.02 * clockSize(bare); }
    // The name beside the pill: trimmed, empty when blank.
    static std::string nameText(const Timer& timer);
    // The done card's title.
    static std::string doneTitle();

    // The buttons of the timer and done cards, in order.
    static std::vector<CardButton> buttons(RunningTimerCardKind kind, const Timer& timer);
    // The Pomodoro hero's buttons: pause or resume, stop, skip, reset.
    static std::vector<CardButton> pomodoroButtons(const Timer& timer);
    static PomodoroHeroValues hero(const Timer& timer, int pomodoroRounds, Instant now);

    static void perform(TimerModel& model, CardAction action, const Uuid& id);
};

} // namespace bexo
