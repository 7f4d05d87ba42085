/*
 * Holds the fixed table of welcome steps and builds from it the frame that surrounds a step. A raw
 * step number takes two paths: title, lede and art go through a lookup that falls back to hello,
 * while the footer and progress use the number as it is. The table keeps its texts in English and
 * they are translated each time a frame is built, so a new frame follows a change of language.
 */
#include "app/onboarding/OnboardingStep.h"

#include "app/onboarding/WelcomeTexts.h"
#include "core/mascot/MascotArtFile.h"
#include "core/text/TextLookup.h"

namespace bexo {

const std::array<OnboardingStepInfo, OnboardingSteps::kCount>& OnboardingSteps::all()
{
    using S = OnboardingStep;
    // Rows must stand in the order of the enum, because info() uses the step's value as the index.
    // A new step needs its enumerator, its row and a higher kCount together: too many rows do not
    // compile, but a missing one would silently become a hello entry with empty texts.
    static const std::array<OnboardingStepInfo, kCount> steps { {
        { S::hello, shownText("Hi. I\u2019m Bexo."),
            shownText("I keep time from your panel: Pomodoros, timers, and the small stuff in between."), "checkmark",
            MascotArtFile::work, 140 },
        { S::rhythm, shownText("How long can you really focus?"), shownText("Be honest. You can change it any time."),
            "timer", MascotArtFile::work, 140 },
        { S::park, shownText("A thought just walked in."),
            shownText("Don\u2019t chase it. Park it, I\u2019ll keep it for later."), "lightbulb",
            MascotArtFile::lastThing, 140 },
        { S::breaks, shownText("That was focus. This is rest."),
            shownText("When a break starts, I cover the screen so you step away. Need longer? +5 min."),
            "cup.and.saucer", MascotArtFile::shortBreak, 140 },
        { S::sayIt, shownText("Busy? Just say it."),
            shownText("Type or speak a sentence. I\u2019ll turn it into timers, in order."), "text.bubble",
            MascotArtFile::tricks, 140 },
        { S::water, shownText("How much water today?"), shownText("What do you drink from?"), "drop",
            MascotArtFile::waterGlass, 96 },
        { S::nudges, shownText("Little nudges."), shownText("Water and eye reminders. Gentle, and easy to snooze."),
            "eye", MascotArtFile::timers, 140 },
        { S::permissions, shownText("Almost set."), shownText("A couple of small yeses. Each one says why."), "bell",
            MascotArtFile::eyesBlink, 96 },
        { S::ready, shownText("You\u2019re set."), shownText("Everything here lives in Settings. Change it whenever."),
            "checkmark", MascotArtFile::longBreak, 140 },
    } };
    return steps;
}

std::optional<OnboardingStep> OnboardingSteps::from(int raw)
{
    // The enumerators run without gaps from 0, so each number that passes this check names a real
    // step.
    if (raw < 0 || raw >= kCount) return std::nullopt;
    return static_cast<OnboardingStep>(raw);
}

OnboardingStep OnboardingSteps::shown(int raw)
{
    return from(raw).value_or(OnboardingStep::hello);
}

const OnboardingStepInfo& OnboardingSteps::info(OnboardingStep step)
{
    // Not range-checked: a raw number has to go through from() or shown() before it gets here.
    return all()[static_cast<std::size_t>(step)];
}

OnboardingFrame OnboardingFrame::of(int step, bool showBexo)
{
    const OnboardingStep shown = OnboardingSteps::shown(step);
    const OnboardingStepInfo& info = OnboardingSteps::info(shown);
    OnboardingFrame frame;
    frame.title = WelcomeTexts::t(info.title);
    frame.lede = WelcomeTexts::t(info.lede);
    // Hello always shows its picture.
    frame.showsMascot = showBexo || shown == OnboardingStep::hello;
    // Picture and symbol are both filled in, whichever one shows; OnboardingMotion::between picks
    // the right one by `showsMascot`. The copies let a frame be kept and compared with a later
    // one.
    frame.picture = std::string(info.picture);
    frame.symbol = std::string(info.symbol);
    frame.cardHeight = info.cardHeight;
    frame.cardFill = shown == OnboardingStep::breaks ? DesignTokens::Swatches::mint : DesignTokens::Swatches::paperDeep;
    // The footer reads the raw value itself.
    const bool onReady = step == static_cast<int>(OnboardingStep::ready);
    // For example, raw value 9 draws hello's title and art, yet still shows Back because the
    // number is at least 1.
    frame.showsBack = !onReady && step >= 1;
    // On ready the title stays unset, and that absence carries meaning:
    // OnboardingFlow::pressReturn then starts a Pomodoro instead of advancing.
    if (!onReady)
        frame.nextTitle = WelcomeTexts::t(step == static_cast<int>(OnboardingStep::water) ? "Save my goal" : "Next");
    frame.showsStartAndNotNow = onReady;
    frame.showsSkip = !onReady;
    frame.currentDot = step;
    // Raw values count from 0 and the label from 1, so the water step, 5, reads "Step 6 of 9". A
    // translation must name the current step before the total, since the values are filled in
    // order.
    frame.progressLabel = WelcomeTexts::format("Step %d of %d", { step + 1, OnboardingSteps::kCount });
    return frame;
}

} // namespace bexo
