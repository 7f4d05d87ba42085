#pragma once
// The welcome flow's nine steps and the frame around each: the step table
// (title, lede, symbol, picture, card height), what the art card shows, the
// footer's buttons and the progress label. Texts come back in the app's
// current language.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/design/DesignTokens.h"

namespace bexo {

enum class OnboardingStep { hello = 0, rhythm, park, breaks, sayIt, water, nudges, permissions, ready };

struct OnboardingStepInfo {
    OnboardingStep step;
    std::string_view title; // English
    std::string_view lede; // English
    std::string_view symbol;
    std::string_view picture; // a mascot art file
    int cardHeight = 140;
};

struct OnboardingSteps {
    OnboardingSteps() = delete;

    static constexpr int kCount = 9;

    // The step a raw value names; none below 0 or above 8.
    static std::optional<OnboardingStep> from(int raw);
    // The step the title, lede, art and control area show: an unknown raw
    // value shows as hello.
    static OnboardingStep shown(int raw);
    static const OnboardingStepInfo& info(OnboardingStep step);
    static const std::array<OnboardingStepInfo, kCount>& all();
};

// What the frame of one step shows. `step` is the raw value: the footer and
// Back use it as it is, everything else through OnboardingSteps::shown.
struct OnboardingFrame {
    std::string title;
    std::string lede;
    // The art card: the mascot still of `picture`, or the symbol alone.
    bool showsMascot = true;
    std::string picture;
    std::string symbol;
    int cardHeight = 140;
    DesignTokens::Swatch cardFill = DesignTokens::Swatches::paperDeep;
    bool showsBack = false;
    // Next, or on the water step "Save my goal"; none on ready.
    std::optional<std::string> nextTitle;
    // Only ready: "Start a Pomodoro" over "Not now".
    bool showsStartAndNotNow = false;
    bool showsSkip = true;
    // The capsule of the current step is drawn wide; none lights up for a
    // raw value outside 0...8.
    int currentDot = 0;
    std::string progressLabel;

    static OnboardingFrame of(int step, bool showBexo);
};

} // namespace bexo
