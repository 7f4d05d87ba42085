#pragma once
// The welcome flow's state and actions, apart from its drawing: the step
// shown, the permission request in flight and the water answer; Back, Next
// (with the water save and the wait for a fresh notification status before
// the permissions step), finishing, and the relayouts a step change asks
// for. Every choice writes straight into the model. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/onboarding/OnboardingStep.h"
#include "app/onboarding/OnboardingWater.h"
#include "core/foundation/Signal.h"
#include "platform/Scheduler.h"

namespace bexo {

class TimerModel;

class OnboardingFlow {
public:
    struct Hooks {
        // Asks the host popover to measure its content again.
        std::function<void()> relayout;
        // The locale amounts are written in and whose measurement system
        // picks ounces when the log has no unit.
        std::string locale;
    };

    // Opens on `initialStep` (0: hello).
    OnboardingFlow(std::shared_ptr<TimerModel> model, int initialStep, Hooks hooks);
    ~OnboardingFlow();
    OnboardingFlow(const OnboardingFlow&) = delete;
    OnboardingFlow& operator=(const OnboardingFlow&) = delete;

    // Fires after the step, the request flag or the water answer changed.
    Signal<> changed;

    int step() const { return step_; }
    bool asking() const { return asking_; }
    const OnboardingWater& water() const { return water_; }
    OnboardingFrame frame() const;

    // The view was shown: reload the notification status and, without
    // waiting, seed the water answer from the log.
    void appeared();
    // The app came to the front: reload the notification status.
    void appBecameActive();

    void back();
    // Next (and "Save my goal" on the water step).
    void advance();
    // Stores the water answer as the day's goal; only Next on the water
    // step calls it.
    void saveWater();
    // Skip, Escape, "Not now": the flow ends, the water answer unsaved.
    void finish();
    // "Start a Pomodoro": finishes, then starts one.
    void startPomodoro();
    // Return presses the step's main button: Next, or on the last step
    // "Start a Pomodoro", whose button shows the Return glyph.
    void pressReturn();

    // The rhythm step's choice: only the work length changes.
    void chooseFocus(int minutes);
    // The water step's controls.
    void setFromBottle(bool fromBottle);
    void setBottleMl(int milliliters);
    void minusWater();
    void plusWater();

    // Allow: asks the desktop, then reloads the status; a refusal or an
    // error publishes the service's warning. Ignored while a request runs.
    void allowNotifications();

private:
    void setStep(int step);
    void relayout();

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    int step_ = 0;
    bool asking_ = false;
    OnboardingWater water_;
    ScheduledWork secondRelayout_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
