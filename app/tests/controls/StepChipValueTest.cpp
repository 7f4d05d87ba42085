/*
 * Checks how a step chip changes its number. StepChipValue::change clamps a proposed value and
 * tells what to write, if anything; set and adjust go through a binding and report whether the
 * value changed. A haptic tick goes with a real change when the stored setting allows it. The
 * tests count writes and ticks to show that a step at a bound does neither.
 */
#include <gtest/gtest.h>

#include "app/controls/Haptics.h"
#include "app/controls/StepChipValue.h"
#include "app/settings/StoredSettings.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/RecordingHapticPerformer.h"

using namespace bexo;

namespace {

// Installs in-memory preferences and a recording performer for the lifetime of one test or loop
// pass. The destructor body runs before the members are destroyed, so Haptics lets go of them
// while they still exist.
struct HapticsRig {
    InMemoryPreferences prefs;
    RecordingHapticPerformer haptics;
    HapticsRig() { Haptics::install(&prefs, &haptics); }
    ~HapticsRig() { Haptics::install(nullptr, nullptr); }
    std::size_t ticks() const { return haptics.played.size(); }
};

// Both bounds can be reached: 5 and 60 are valid values.
constexpr StepRange kMinutes { 5, 60 };

} // namespace

TEST(StepChipValueTest, ClampsIntoTheRangeAndWritesOnlyRealChanges)
{
    struct Case {
        int current;
        int proposed;
        std::optional<int> written;
    };
    // The proposal is clamped first and then compared with the current value. 60 to 61 clamps back
    // to 60 and writes nothing, while 0 to -1 clamps to 5, which differs from 0 and is written.
    const Case cases[] = {
        { 25, 26, 26 }, { 25, 24, 24 }, { 60, 61, std::nullopt }, // plus at the top bound
        { 60, 59, 59 }, // minus there lowers by one
        { 5, 4, std::nullopt }, { 0, 1, 5 }, // a value that came in below the range: nearest bound
        { 0, -1, 5 }, { 90, 91, 60 }, // and above it
        { 90, 89, 60 }, { 58, 70, 60 }, // a step past the bound clamps to it
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepChipValue::change(c.current, c.proposed, kMinutes), c.written) << c.current << "->" << c.proposed;
}

TEST(StepChipValueTest, SetWritesAndTicksOnceOrDoesNothing)
{
    HapticsRig rig;
    int writes = 0;
    int minutes = 59;
    // The setter counts its calls, so a write of an unchanged value would be noticed even though
    // the number stays the same.
    const Binding<int> value { [&] { return minutes; },
        [&](int v) {
            ++writes;
            minutes = v;
        } };
    EXPECT_TRUE(StepChipValue::set(value, minutes + 1, kMinutes));
    EXPECT_EQ(minutes, 60);
    // Asserted rather than expected because the next line reads the first entry.
    ASSERT_EQ(rig.ticks(), 1u);
    EXPECT_EQ(rig.haptics.played[0], std::make_pair(HapticPattern::generic, HapticTime::now));
    // Repeated steps at the bound are silent and write nothing.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(StepChipValue::set(value, minutes + 1, kMinutes));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(rig.ticks(), 1u);
}

TEST(StepChipValueTest, AssistiveAdjustmentsStepByOneAndIgnoreOthers)
{
    HapticsRig rig;
    int minutes = 60;
    const auto value = Binding<int>::over(minutes);
    // At 60 an increment has no room, so it returns false and stays silent.
    EXPECT_FALSE(StepChipValue::adjust(value, StepChipValue::Adjustment::increment, kMinutes));
    EXPECT_EQ(rig.ticks(), 0u);
    EXPECT_TRUE(StepChipValue::adjust(value, StepChipValue::Adjustment::decrement, kMinutes));
    EXPECT_EQ(minutes, 59);
    // An adjustment that is neither increment nor decrement leaves the value and the tick count as
    // they were.
    EXPECT_FALSE(StepChipValue::adjust(value, StepChipValue::Adjustment::other, kMinutes));
    EXPECT_EQ(minutes, 59);
    EXPECT_EQ(rig.ticks(), 1u);
}

TEST(StepChipValueTest, HapticsFollowTheStoredSetting)
{
    struct Case {
        std::optional<PreferenceValue> stored;
        bool registerDefaults;
        bool plays;
    };
    // The missing value is tried with and without registered defaults, as both must play. A stored
    // false wins over the registered true, and the number 0 also turns haptics off.
    const Case cases[] = {
        { std::nullopt, false, true }, // no value at all: on
        { std::nullopt, true, true }, // registered default true
        { false, true, false }, { true, false, true }, { 0, false, false }, // a number reads as a flag
    };
    for (const auto& c : cases) {
        // A new rig for each case keeps preferences and recorded ticks from leaking into the next
        // one.
        HapticsRig rig;
        if (c.registerDefaults) StoredSettings::registerDefaults(rig.prefs);
        if (c.stored) rig.prefs.set(SettingsKeys::pullHaptics, *c.stored);
        int v = 10;
        StepChipValue::set(Binding<int>::over(v), 11, kMinutes);
        EXPECT_EQ(v, 11); // the value changes either way
        EXPECT_EQ(rig.ticks(), c.plays ? 1u : 0u) << (c.stored ? c.stored->dump() : "none");
    }
}
