// Parked thoughts, this device's water shares and the achievements already
// shown. Each change is saved and noted to the cloud at once, except the
// achievements shown, which stay on this device.

#include "core/journal/center/JournalCenter.h"

#include <algorithm>

#include "core/journal/JournalMath.h"

namespace bexo {

namespace {

// Each change moves the date forward, even when the clock did not: the
// merge keeps the later version.
constexpr double kThoughtStepSeconds = 0.001;
// setWater() clamps to this range: a goal of 0 becomes 1, a goal of 20 becomes 16.
constexpr std::int64_t kMinimumGoal = 1;
constexpr std::int64_t kMaximumGoal = 16;

} // namespace

// Returns copies of the thoughts that isShown() accepts, newest creation first. Editing one has no
// effect on the journal; changes go through updateThought().
std::vector<JournalThought> JournalCenter::thoughts() const
{
    std::vector<JournalThought> shown;
    for (const auto& t : disk_.snapshot.thoughts)
        if (t.isShown()) shown.push_back(t);
    std::stable_sort(shown.begin(), shown.end(),
        [](const JournalThought& a, const JournalThought& b) { return a.createdAt > b.createdAt; });
    return shown;
}

std::size_t JournalCenter::openThoughtCount() const
{
    return static_cast<std::size_t>(std::count_if(disk_.snapshot.thoughts.begin(), disk_.snapshot.thoughts.end(),
        [](const JournalThought& t) { return t.isOpen(); }));
}

// A text that clips to nothing parks nothing. The during text is optional: if it clips to nothing,
// the thought is still parked, only without it.
std::optional<JournalThought> JournalCenter::park(
    std::string_view text, const std::optional<std::string>& during, Instant at, const Calendar& calendar)
{
    std::optional<std::string> cleaned = JournalThought::clipped(text);
    if (!cleaned) return std::nullopt;
    std::optional<std::string> cleanedDuring = during ? JournalThought::clipped(*during) : std::nullopt;
    JournalThought thought(Uuid::random(), std::move(*cleaned), at, calendar.dayKey(at), std::move(cleanedDuring),
        std::nullopt, std::nullopt, at, device_);
    change([&](JournalDisk& disk) { disk.snapshot.thoughts.push_back(thought); });
    save();
    flushCloud();
    return thought;
}

// The shared path for finishing, deleting and restoring a thought. It edits a copy and puts it
// back in one change; an unknown identifier does nothing.
void JournalCenter::updateThought(const Uuid& id, Instant at, const std::function<void(JournalThought&)>& apply)
{
    auto& list = disk_.snapshot.thoughts;
    auto found = std::find_if(list.begin(), list.end(), [&](const JournalThought& t) { return t.id == id; });
    if (found == list.end()) return;
    JournalThought copy = *found;
    apply(copy);
    // Set after apply() so that the step covers every edit. With a stored date of 100 s, a call at
    // 99.5 s gives 100.001 s and a call at 105 s gives 105 s.
    copy.updatedAt = std::max(at, copy.updatedAt + kThoughtStepSeconds);
    const auto index = static_cast<std::size_t>(found - list.begin());
    change([&](JournalDisk& disk) { disk.snapshot.thoughts[index] = std::move(copy); });
    save();
    flushCloud();
}

void JournalCenter::setThought(const Uuid& id, bool done, Instant at)
{
    updateThought(id, at, [&](JournalThought& t) { t.doneAt = done ? std::optional<Instant>(at) : std::nullopt; });
}

// Only marks the thought; it stays in the list, so restoreThought() can find it again and the
// merge has a dated version to compare.
void JournalCenter::deleteThought(const Uuid& id, Instant at)
{
    updateThought(id, at, [&](JournalThought& t) { t.deletedAt = at; });
}

void JournalCenter::restoreThought(const Uuid& id, Instant at)
{
    updateThought(id, at, [](JournalThought& t) { t.deletedAt = std::nullopt; });
}

std::optional<JournalEntry> JournalCenter::entry(const Uuid& id) const
{
    for (const auto& e : disk_.snapshot.entries)
        if (e.id == id) return e;
    return std::nullopt;
}

// Replaces the share with the same identity or adds a new one. The caller passes totals, not
// increments: glasses overwrites the stored count, and a negative count becomes 0.
void JournalCenter::setWater(std::int64_t glasses, std::int64_t goal, Instant at,
    std::optional<std::int64_t> healthMilliliters, const Calendar& calendar)
{
    JournalWaterShare share;
    share.dayKey = calendar.dayKey(at);
    share.deviceID = deviceID_;
    share.glasses = std::max<std::int64_t>(glasses, 0);
    share.goal = std::clamp(goal, kMinimumGoal, kMaximumGoal);
    share.updatedAt = at;
    // Without a health figure the field keeps its default, so "not given" stays distinct from a
    // measured 0. A negative figure becomes 0.
    if (healthMilliliters) share.healthMilliliters = std::max<std::int64_t>(*healthMilliliters, 0);

    const std::string identity = share.id();
    auto& shares = disk_.snapshot.water;
    auto found
        = std::find_if(shares.begin(), shares.end(), [&](const JournalWaterShare& s) { return s.id() == identity; });
    if (found != shares.end() && *found == share) return;
    // When no share was found, this index equals the list size and is not used; the lambda appends
    // instead.
    const auto index = static_cast<std::size_t>(found - shares.begin());
    const bool replaces = found != shares.end();
    change([&](JournalDisk& disk) {
        if (replaces)
            disk.snapshot.water[index] = share;
        else
            disk.snapshot.water.push_back(share);
        // Runs after the share is in place, within the same change, so a goal reached by this very
        // glass counts at once.
        disk.snapshot.achievements = JournalMath::evaluate(
            disk.snapshot.entries, disk.snapshot.water, disk.snapshot.achievements, device_, at, calendar);
    });
    save();
    flushCloud();
}

// Goes through the fixed order of kJournalAchievementIDs, not the order of earning. It gives one
// at a time: with two waiting, the second comes only after markPresented() was called for the
// first.
std::optional<JournalAchievementID> JournalCenter::pendingAchievement(Instant, const Calendar&) const
{
    const auto& earned = disk_.snapshot.achievements;
    const auto& shown = disk_.presented;
    for (JournalAchievementID id : kJournalAchievementIDs) {
        const bool held
            = std::any_of(earned.begin(), earned.end(), [&](const JournalAchievement& a) { return a.id == id; });
        const bool presented = std::find(shown.begin(), shown.end(), std::string(toText(id))) != shown.end();
        if (held && !presented) return id;
    }
    return std::nullopt;
}

// Stores the text form, which pendingAchievement() compares against. Marking twice neither adds a
// duplicate nor saves again.
void JournalCenter::markPresented(JournalAchievementID id)
{
    const std::string raw(toText(id));
    if (std::find(disk_.presented.begin(), disk_.presented.end(), raw) != disk_.presented.end()) return;
    change([&](JournalDisk& disk) { disk.presented.push_back(raw); });
    save();
}

} // namespace bexo
