/*
 * Drives the welcome flow: user actions change the step, the water answer or the model, then
 * `changed` tells the view to read the state again. Step changes go through setStep, which also
 * asks the host to measure twice. The water answer stays in the flow until Next on the water step
 * saves it, while the focus choice goes to the model at once. Callbacks that outlive the flow are
 * held off by the `alive_` token.
 */
#include "app/onboarding/OnboardingFlow.h"

#include "app/model/TimerModel.h"

namespace bexo {

namespace {

// Slightly more than OnboardingMotion::kStepSeconds (0.18), the length of a step's ease.
constexpr double kSecondRelayout = 0.2;

} // namespace

OnboardingFlow::OnboardingFlow(std::shared_ptr<TimerModel> model, int initialStep, Hooks hooks)
    : model_(std::move(model))
    , hooks_(std::move(hooks))
    , step_(initialStep)
{
}

OnboardingFlow::~OnboardingFlow() = default;

OnboardingFrame OnboardingFlow::frame() const
{
    return OnboardingFrame::of(step_, model_->settings().showBexo.get());
}

void OnboardingFlow::appeared()
{
    model_->notifications().reloadStatus(nullptr);
    // Seeding replaces the whole answer, so a choice not yet saved is lost if this runs again.
    water_ = OnboardingWater::seeded(model_->water().log.get(), hooks_.locale);
    changed.emit();
}

void OnboardingFlow::appBecameActive()
{
    // `alive_` is owned by the flow alone, so the weak copy expires with it. The callback captures
    // a bare `this` and must test the token before touching any member.
    std::weak_ptr<int> alive = alive_;
    model_->notifications().reloadStatus([this, alive] {
        if (!alive.expired()) changed.emit();
    });
}

void OnboardingFlow::back()
{
    // Relies on the frame hiding Back on hello to keep the step from falling below 0.
    setStep(step_ - 1);
}

void OnboardingFlow::advance()
{
    if (step_ == static_cast<int>(OnboardingStep::water)) saveWater();
    const int next = step_ + 1;
    if (!OnboardingSteps::from(next)) {
        finish();
        return;
    }
    if (next == static_cast<int>(OnboardingStep::permissions)) {
        // The permissions step opens once the notification status is fresh,
        // and asks for the Focus permission (or remembers it) as it opens.
        std::weak_ptr<int> alive = alive_;
        // Until the callback runs, the flow stays on the nudges step and emits nothing.
        model_->notifications().reloadStatus([this, alive, next] {
            if (alive.expired()) return;
            setStep(next);
            model_->focusAccess().requestFromWelcome();
        });
        return;
    }
    setStep(next);
}

void OnboardingFlow::saveWater()
{
    water_.save(*model_);
}

void OnboardingFlow::finish()
{
    model_->onboarding().welcomeSeen = true;
    model_->onboarding().replayingIntro = false;
    model_->onboarding().newLookNoteSeen = true;
    model_->onboarding().featuresNoteSeen = true;
    model_->onboarding().newLookWelcomeSeen = true;
    relayout();
}

void OnboardingFlow::startPomodoro()
{
    // Finishing may tear the flow down; the model stays.
    const std::shared_ptr<TimerModel> model = model_;
    finish();
    model->startPomodoro();
}

void OnboardingFlow::pressReturn()
{
    // Decides by the frame's buttons and not by the step number, so Return matches what is on
    // screen.
    const OnboardingFrame shown = frame();
    if (shown.nextTitle)
        advance();
    else if (shown.showsStartAndNotNow)
        startPomodoro();
}

void OnboardingFlow::chooseFocus(int minutes)
{
    model_->settings().workMinutes = minutes;
    changed.emit();
}

void OnboardingFlow::setFromBottle(bool fromBottle)
{
    if (water_.fromBottle == fromBottle) return;
    water_.fromBottle = fromBottle;
    // Emitted before the relayout, so a listener can update its content before the host measures
    // it.
    changed.emit();
    // The row of bottle sizes shows or hides.
    relayout();
}

void OnboardingFlow::setBottleMl(int milliliters)
{
    water_.bottleMl = milliliters;
    changed.emit();
}

void OnboardingFlow::minusWater()
{
    water_.minus();
    changed.emit();
}

void OnboardingFlow::plusWater()
{
    water_.plus();
    changed.emit();
}

void OnboardingFlow::allowNotifications()
{
    if (asking_) return;
    asking_ = true;
    changed.emit();
    std::weak_ptr<int> alive = alive_;
    const std::shared_ptr<TimerModel> model = model_;
    model->notifications().requestAuthorization([this, alive, model](bool granted, std::optional<std::string> error) {
        // Ends the request on both paths: at once after an error, otherwise after the status
        // reload. The callbacks hold the model themselves, so a warning is still published when
        // the flow is gone, and only this part needs the token.
        const auto done = [this, alive] {
            if (alive.expired()) return;
            asking_ = false;
            changed.emit();
        };
        if (error) {
            model->notifications().failLoud(*error);
            done();
            return;
        }
        model->notifications().reloadStatus([model, granted, done] {
            if (!granted) model->notifications().failLoud("denied");
            done();
        });
    });
}

void OnboardingFlow::setStep(int step)
{
    if (step == step_) return;
    step_ = step;
    changed.emit();
    relayout();
    std::weak_ptr<int> alive = alive_;
    secondRelayout_.after(model_->scheduler(), kSecondRelayout, [this, alive] {
        if (alive.expired()) return;
        secondRelayout_.forget();
        relayout();
    });
}

void OnboardingFlow::relayout()
{
    // The hook is optional; calling an empty std::function would throw.
    if (hooks_.relayout) hooks_.relayout();
}

} // namespace bexo
