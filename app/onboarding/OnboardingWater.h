#pragma once
// The welcome flow's water step as plain values: how the step is seeded
// from the water log, the bottle sizes it offers, its counter and caption,
// and the saving of the answer as the day's goal.

#include <string>
#include <vector>

#include "core/water/WaterLog.h"

namespace bexo {

class TimerModel;

struct OnboardingWater {
    static constexpr int kMaxGlasses = 16;
    static constexpr int kMaxSeededGlasses = 12;
    static constexpr int kMaxBottles = 6;
    // The US bottle a stored "oz" unit (or a US locale) starts on.
    static constexpr int kOuncesBottle = 710;

    bool fromBottle = false;
    int bottleMl = 750;
    int bottles = 3;
    int glasses = 8;

    // The step's state for a water log. A default drink counts in bottles
    // of its size; a drink of no size (0 ml or less, as a damaged log may
    // hold) counts as 1 ml so the division stays finite.
    static OnboardingWater seeded(const WaterLog& log, const std::string& locale);

    // The log's stored unit decides; without one, the locale's measurement
    // system (the US one: ounces).
    static bool ounces(const WaterLog& log, const std::string& locale);
    static std::vector<int> bottleSizes(bool ounces);

    int count() const { return fromBottle ? bottles : glasses; }
    int dailyMilliliters(const WaterLog& log) const;
    // "glass" or "bottle" for a count of one, "glasses" or "bottles" for
    // any other count; translated.
    std::string unitWord() const;
    // "8 glasses · 2 L a day" without the number: unit word, total, "a day".
    std::string caption(const WaterLog& log, const std::string& locale) const;
    // The texts of the two vessel cards: title and the size caption.
    static std::string glassesCaption(const WaterLog& log, const std::string& locale);
    std::string bottleCaption(const WaterLog& log, const std::string& locale) const;
    std::string sizeText(int milliliters, const WaterLog& log, const std::string& locale) const;

    // The counted field less one, never below 1; plus one, at most 6
    // bottles or 16 glasses.
    void minus();
    void plus();

    // Writes the answer: glasses clear the default drink and set the glass
    // goal; a bottle becomes the default drink (an own drink of that size
    // when there is one, else a new unnamed one, replacing the last of
    // three) and the goal is set in millilitres.
    void save(TimerModel& model) const;
};

} // namespace bexo
