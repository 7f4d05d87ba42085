/*
 * Runs a toast through three delayed steps on one reused panel: show the card, hide it, take the
 * panel off the screen. show() fills the shared model, measures and places the panel, then
 * schedules the first two steps; dismiss() schedules the last. Each step carries the generation it
 * was scheduled for and gives up if a newer toast has come.
 */
#include "app/toast/PanelToastController.h"

#include <algorithm>

#include "app/alerts/DesktopBanners.h"

namespace bexo {

namespace {

constexpr double kTopGap = 12;
// The panel is this much taller than the face it holds.
constexpr double kPanelSlack = 8;

} // namespace

PanelToastController::PanelToastController(
    std::shared_ptr<Scheduler> scheduler, PanelFactory makePanel, std::function<bool()> reduceMotion)
    : scheduler_(std::move(scheduler))
    , makePanel_(std::move(makePanel))
    , reduceMotion_(std::move(reduceMotion))
{
}

PanelToastController::~PanelToastController()
{
    showWork_.cancel();
    hideWork_.cancel();
    orderOutWork_.cancel();
}

ToastRect PanelToastController::placement(const ToastRect& area, double faceHeight, bool bannersAtTopCentre)
{
    const double height = std::max(faceHeight, kMinimumFaceHeight) + kPanelSlack;
    double x = area.x + area.width / 2 - kWidth / 2;
    if (bannersAtTopCentre) x = DesktopBanners::clearX(x, kWidth, kTopGap, area.x, area.width);
    return { x, area.y + kTopGap, kWidth, height };
}

ToastPanel& PanelToastController::ensurePanel()
{
    // The panel gets a reference to `model_`, which is declared before `panel_` and so outlives
    // it.
    if (!panel_) panel_ = makePanel_(model_);
    return *panel_;
}

void PanelToastController::show(const std::string& title, const std::string& detail)
{
    ToastPanel& panel = ensurePanel();
    // Set before measuring, because the height depends on the texts.
    model_.reduce = reduceMotion_ && reduceMotion_();
    model_.title = title;
    model_.detail = detail;

    const double face = panel.measuredHeight(model_, kWidth);
    const auto area = panel.availableArea();
    if (!area) return;
    panel.present(placement(*area, face, bannersAtTopCentre));

    hideWork_.cancel();
    orderOutWork_.cancel();
    const int token = ++generation_;

    // Without animation, so that a toast still on screen enters again.
    model_.visible = false;
    model_.changed.emit(false);

    // Expires with the controller. The steps test it first, before they touch any member through
    // `this`.
    std::weak_ptr<int> alive = alive_;
    showWork_.after(*scheduler_, 0, [this, alive, token] {
        if (alive.expired() || generation_ != token) return;
        model_.visible = true;
        model_.changed.emit(true);
    });
    // The fade-in is added, so the card stands fully visible for the whole display time.
    hideWork_.after(*scheduler_, kDisplaySeconds + fadeSeconds(model_.reduce), [this, alive, token] {
        if (!alive.expired()) dismiss(token);
    });
}

void PanelToastController::dismiss(int token)
{
    if (token != generation_) return;
    model_.visible = false;
    model_.changed.emit(true);
    std::weak_ptr<int> alive = alive_;
    // Waits for the fade-out, which would be cut off if the panel left at once.
    orderOutWork_.after(*scheduler_, fadeSeconds(model_.reduce), [this, alive, token] {
        if (alive.expired() || generation_ != token || !panel_) return;
        panel_->orderOut();
    });
}

} // namespace bexo
