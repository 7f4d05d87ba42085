#pragma once
// The welcome flow's water step: the glasses and bottle cards, the bottle
// sizes while a bottle is chosen, and the counter card with its total.

#include <QWidget>

namespace bexo {

struct OnboardingAreaContext;

QWidget* makeOnboardingWaterArea(const OnboardingAreaContext& context, QWidget* parent);

} // namespace bexo
