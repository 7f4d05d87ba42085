/*
 * Computes the welcome flow's animations as plain numbers and flags, without running any. One part
 * gives curves and their lengths, including a spring whose settling time is derived from its
 * response and damping. The other compares two frames or two water answers and reports which parts
 * differ. Nothing is stored between calls.
 */
#include "app/onboarding/OnboardingMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bexo {

OnboardingMotion::Animation OnboardingMotion::stepChange(bool reduceMotion)
{
    // The default Animation has no curve and zero length, so animates() is false.
    if (reduceMotion) return {};
    return { Curve::easeInOut, kStepSeconds, 0, 0 };
}

OnboardingMotion::Animation OnboardingMotion::vesselChange(bool reduceMotion)
{
    return stepChange(reduceMotion);
}

OnboardingMotion::Animation OnboardingMotion::countChange()
{
    // With response 0.5 and damping 0.85, ω is about 12.57 and the amplitude about 1.90, so the
    // spring settles after ln(1900) / 10.68, about 0.71 s.
    return { Curve::spring, springSettleSeconds(kCountResponse, kCountDamping), kCountResponse, kCountDamping };
}

double OnboardingMotion::spring(double seconds, double response, double dampingFraction)
{
    if (seconds <= 0) return 0;
    if (response <= 0) return 1;
    // Unit mass, stiffness (2π / response)², damping 2ζω.
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::max(0.0, dampingFraction);
    const double decay = std::exp(-zeta * omega * seconds);
    // Damping of exactly 1 must not enter this branch: `damped` would be 0 and the division below
    // would fail. Here the position can pass 1 before it comes back.
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return 1
            - decay
            * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    }
    // Critically damped or slower: no overshoot.
    return 1 - decay * (1 + omega * seconds);
}

double OnboardingMotion::springSettleSeconds(double response, double dampingFraction)
{
    if (response <= 0) return 0;
    constexpr double tolerance = 0.001;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::max(0.0, dampingFraction);
    // Without damping the swing never dies down, so the time is capped at ten responses.
    if (zeta <= 0) return response * 10;
    if (zeta < 1) {
        // The envelope of the oscillation, amplitude √(1 + (ζω/ωd)²).
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        const double ratio = zeta * omega / damped;
        const double amplitude = std::sqrt(1 + ratio * ratio);
        // Solves amplitude · e^(-ζωt) = tolerance for t. The envelope bounds the swing, so the
        // spring cannot leave the tolerance after this time.
        return std::log(amplitude / tolerance) / (zeta * omega);
    }
    // Walk the critically damped curve until it is close enough.
    double t = 0;
    while (1 - spring(t, response, zeta) > tolerance && t < response * 10) t += 0.001;
    return t;
}

double OnboardingMotion::easeInOut(double progress)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    // Two parabolas that meet at 0.5: progress 0.25 gives 0.125 and 0.75 gives 0.875.
    return p < 0.5 ? 2 * p * p : 1 - std::pow(-2 * p + 2, 2) / 2;
}

bool OnboardingMotion::StepChange::any() const
{
    return artCrossFades || artRefills || artResizes || headerFades || areaFades || backFades || nextFades
        || readyFades || progressMoves;
}

OnboardingMotion::StepChange OnboardingMotion::between(
    int fromStep, const OnboardingFrame& from, int toStep, const OnboardingFrame& to)
{
    StepChange change;
    // The art is known by its picture while the mascot shows, else by its
    // symbol.
    const std::string& was = from.showsMascot ? from.picture : from.symbol;
    const std::string& now = to.showsMascot ? to.picture : to.symbol;
    // Hello and rhythm share a picture, so nothing fades between them while the mascot shows. With
    // it hidden, hello still has its picture and rhythm has a symbol, which counts as a change.
    change.artCrossFades = from.showsMascot != to.showsMascot || was != now;
    change.artRefills = from.cardFill != to.cardFill;
    change.artResizes = from.cardHeight != to.cardHeight;
    change.headerFades = from.title != to.title || from.lede != to.lede;
    // Compares the steps as shown, so two unknown raw values, both drawn as hello, do not fade.
    change.areaFades = OnboardingSteps::shown(fromStep) != OnboardingSteps::shown(toStep);
    // Back, Next and the ready buttons are flagged only when they appear or change; one that
    // disappears sets no flag.
    change.backFades = to.showsBack && !from.showsBack;
    change.nextFades = to.nextTitle && to.nextTitle != from.nextTitle;
    change.readyFades = to.showsStartAndNotNow && !from.showsStartAndNotNow;
    change.progressMoves = from.currentDot != to.currentDot;
    return change;
}

OnboardingMotion::WaterChange OnboardingMotion::between(const OnboardingWater& from, const OnboardingWater& to)
{
    WaterChange change;
    change.vesselSwitches = from.fromBottle != to.fromBottle;
    // Set only on a switch, so changing the count or the bottle size leaves the row still.
    if (change.vesselSwitches) change.sizesFade = to.fromBottle ? 1 : -1;
    const int was = from.count();
    const int now = to.count();
    change.countRolls = now > was ? 1 : now < was ? -1 : 0;
    return change;
}

} // namespace bexo
