#pragma once
// Sizes that child views of the popover report to its menu view: named
// frames (the footer's keep-awake chip as "dock"), named heights ("keep",
// "stack", "list") and the sentence band's height. Reports are folded in
// the order they arrive: a later report of a name replaces the earlier one,
// other names stay.

#include <map>
#include <string>

namespace bexo {

struct MeasuredRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const MeasuredRect&) const = default;
};

struct PopoverMeasures {
    std::map<std::string, MeasuredRect> frames;
    std::map<std::string, double> heights;
    double sentenceBand = 0;

    // Folds one report into the current values.
    static void mergeFrames(
        std::map<std::string, MeasuredRect>& current, const std::map<std::string, MeasuredRect>& next);
    static void mergeHeights(std::map<std::string, double>& current, const std::map<std::string, double>& next);
    static void replaceBand(double& current, double next) { current = next; }

    bool operator==(const PopoverMeasures&) const = default;
};

} // namespace bexo
