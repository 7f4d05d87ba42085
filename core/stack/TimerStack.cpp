/*
 * Keeps the rules for names and lengths, finds rows by identifier and converts the stack to and
 * from JSON. Lookups walk the list and stop at the first match; the queries hand out copies, so a
 * change to a row has to go through its index in timers. focusedID is a plain identifier that may
 * match no row, and current() covers that case.
 */
#include "core/stack/TimerStack.h"

#include <cmath>

#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"

namespace bexo {

std::string TimerStack::trimmedName(std::string_view text)
{
    return text::trimmed(text);
}

std::string TimerStack::storedName(std::string_view text)
{
    std::string trimmed = text::trimmed(text);
    if (text::characterCount(trimmed) <= nameLimit) return trimmed;
    return text::prefixCharacters(trimmed, nameLimit);
}

std::optional<double> TimerStack::clampedLength(double seconds)
{
    // Rounding comes before the range check: 0.5 becomes 1 and passes, 0.4 becomes 0 and is
    // refused, 43200.4 becomes 43200 and passes. Values out of range are refused, not pulled to
    // the nearest bound.
    double rounded = roundHalfAwayFromZero(seconds);
    // Written so that NaN is refused too.
    if (rounded >= minimumLength && rounded <= maximumLength) return rounded;
    return std::nullopt;
}

std::optional<std::size_t> TimerStack::indexOf(const Uuid& id) const
{
    for (std::size_t i = 0; i < timers.size(); ++i)
        if (timers[i].id == id) return i;
    return std::nullopt;
}

std::optional<StackTimer> TimerStack::timer(const Uuid& id) const
{
    if (auto index = indexOf(id)) return timers[*index];
    return std::nullopt;
}

std::optional<StackTimer> TimerStack::current() const
{
    if (focusedID)
        if (auto index = indexOf(*focusedID)) return timers[*index];
    for (const auto& row : timers)
        if (row.phase == TimerPhase::running) return row;
    if (timers.empty()) return std::nullopt;
    return timers.front();
}

std::vector<StackTimer> TimerStack::upNext() const
{
    std::vector<StackTimer> queued;
    for (const auto& row : timers)
        if (row.phase == TimerPhase::next) queued.push_back(row);
    return queued;
}

int TimerStack::otherActiveCount() const
{
    auto shown = current();
    if (!shown) return 0;
    // Queued, paused and finished rows count as active too; only idle rows and the shown row are
    // left out.
    int count = 0;
    for (const auto& row : timers)
        if (row.phase != TimerPhase::idle && row.id != shown->id) ++count;
    return count;
}

void TimerStack::focus(const Uuid& id)
{
    if (indexOf(id)) focusedID = id;
}

Json TimerStack::toJson() const
{
    Json out = Json::object();
    out["timers"] = toJsonValue(timers);
    writeOptional(out, "focusedID", focusedID);
    return out;
}

std::optional<TimerStack> TimerStack::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    TimerStack stack;
    if (!readRequired(json, "timers", stack.timers)) return std::nullopt;
    if (!readOptional(json, "focusedID", stack.focusedID)) return std::nullopt;
    return stack;
}

} // namespace bexo
