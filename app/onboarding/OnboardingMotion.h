#pragma once
// How the welcome flow moves, apart from its drawing: a new step and the
// glasses/bottle switch ease in and out over 0.18 s (nothing moves with
// reduced motion), the counter's number springs to its new value, and which
// parts of the frame animate between two steps. The widgets only run what
// these decide.

#include <string>

#include "app/onboarding/OnboardingStep.h"
#include "app/onboarding/OnboardingWater.h"

namespace bexo {

struct OnboardingMotion {
    OnboardingMotion() = delete;

    enum class Curve { none, easeInOut, spring };

    struct Animation {
        Curve curve = Curve::none;
        // How long it runs: the ease's duration, or the spring's time to
        // settle.
        double seconds = 0;
        double response = 0; // spring
        double dampingFraction = 0; // spring
        bool animates() const { return curve != Curve::none && seconds > 0; }
        bool operator==(const Animation&) const = default;
    };

    static constexpr double kStepSeconds = 0.18;
    static constexpr double kCountResponse = 0.5;
    static constexpr double kCountDamping = 0.85;

    // A change of step: ease in and out over 0.18 s; none with reduced motion.
    static Animation stepChange(bool reduceMotion);
    // Glasses and a bottle swapping places: as a step change.
    static Animation vesselChange(bool reduceMotion);
    // The counter's number: a spring of response 0.5 and damping 0.85,
    // whatever the step or the vessel did.
    static Animation countChange();

    // The spring's position at `seconds` for a move from 0 to 1, started at
    // rest (a damped oscillator of period `response`).
    static double spring(double seconds, double response, double dampingFraction);
    // When the spring stays within a thousandth of its target.
    static double springSettleSeconds(double response, double dampingFraction);
    // The ease-in-out curve at `progress` (0...1).
    static double easeInOut(double progress);

    // What moves when the flow goes from step `fromStep` (raw value) with
    // its frame `from` to `toStep` with `to`.
    struct StepChange {
        // The art changes identity (another picture, or the symbol in place
        // of the mascot): the old one fades out as the new one fades in.
        bool artCrossFades = false;
        bool artRefills = false; // mint on breaks, paper elsewhere
        bool artResizes = false; // 96 or 140 points
        bool headerFades = false; // another title or lede
        bool areaFades = false; // another step's controls
        bool backFades = false; // Back comes in
        bool nextFades = false; // Next comes in or takes another title
        bool readyFades = false; // "Start a Pomodoro" and "Not now" come in
        bool progressMoves = false; // another capsule widens
        bool any() const;
    };
    static StepChange between(int fromStep, const OnboardingFrame& from, int toStep, const OnboardingFrame& to);

    // What moves when the water answer changes on the water step.
    struct WaterChange {
        // The vessel cards swap their colours.
        bool vesselSwitches = false;
        // The row of bottle sizes fades in (1), out (-1), or stays (0).
        int sizesFade = 0;
        // The count rolls up (1, a larger number) or down (-1), or stays.
        int countRolls = 0;
    };
    static WaterChange between(const OnboardingWater& from, const OnboardingWater& to);
};

} // namespace bexo
