/*
 * Both public merges run through one template, so frames and heights follow the same rule.
 */
#include "app/popover/PopoverMeasures.h"

namespace bexo {

namespace {

template <class Value> void merge(std::map<std::string, Value>& current, const std::map<std::string, Value>& next)
{
    // With keep 40 and list 200 held, a report of list 180 leaves keep 40, list 180.
    for (const auto& [name, value] : next) current.insert_or_assign(name, value);
}

} // namespace

void PopoverMeasures::mergeFrames(
    std::map<std::string, MeasuredRect>& current, const std::map<std::string, MeasuredRect>& next)
{
    merge(current, next);
}

void PopoverMeasures::mergeHeights(std::map<std::string, double>& current, const std::map<std::string, double>& next)
{
    merge(current, next);
}

} // namespace bexo
