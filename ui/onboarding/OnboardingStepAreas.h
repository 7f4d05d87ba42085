#pragma once
// The control area of each step of the welcome flow, between the header
// and the footer: focus lengths and the cycle, the parking demo, the break
// screen switch, the example sentences, the water step, the reminder
// switches, the permissions and the summary. Each control writes its
// setting into the model at once.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "app/onboarding/OnboardingWater.h"
#include "ui/settings/MainSettingsPage.h"

namespace bexo {

class OnboardingFlow;
class TimerModel;

struct OnboardingAreaContext {
    std::shared_ptr<TimerModel> model;
    OnboardingFlow* flow = nullptr;
    LoginRowSource login;
    std::function<void()> openNotificationSettings;
    // The notifications row asks whatever the status (a still picture).
    bool alwaysAsks = false;
    std::string locale;
    // The water answer the step showed just before, when the new area should
    // move on from it: the counter's number springs over, and with
    // `vesselMotion` the glasses/bottle switch eases its colours and the
    // bottle sizes fade in or out.
    std::optional<OnboardingWater> previousWater;
    bool vesselMotion = false;
    // Measures the popover again once faded-out bottle sizes have gone.
    std::function<void()> relayout;
};

// The area of a step (by its raw value; an unknown one is hello's); none
// for hello, which has no controls.
QWidget* makeOnboardingArea(int step, const OnboardingAreaContext& context, QWidget* parent);

// The permissions and summary areas by name.
QWidget* makePermissionsArea(const OnboardingAreaContext& context, QWidget* parent);
QWidget* makeSummaryArea(const OnboardingAreaContext& context, QWidget* parent);

} // namespace bexo
