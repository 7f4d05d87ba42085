/*
 * Checks the phase wells: reading typed text as a number, stepping or setting a stored value
 * within a range, and the spoken texts. Typed text is tested apart from storage and is refused
 * when out of range, while a step is brought back into the range. Steps go through a Binding onto
 * the rig's stored value, and the tap counter tells a real change from a step that had no effect.
 */
#include <gtest/gtest.h>

#include "app/settings/PhaseWells.h"
#include "app/settings/SettingsFrame.h"
#include "core/text/TextLookup.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

TEST(PhaseWellsTest, TypedTextIsReadOrRefused)
{
    const WellRange work { 1, 120 };
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Whitespace is dropped wherever it stands, so "2 5" reads as 25, and leading zeros are
    // harmless. What remains must be plain digits, which rules out signs, units and decimals. 0
    // and 121 lie just outside 1 to 120 and are refused, not clamped, and the long run of nines
    // must be refused without overflowing.
    const Case cases[] = {
        { "25", 25 }, { "2 5", 25 }, { "25 ", 25 }, { " 025", 25 }, { "\t12\n", 12 }, { "120", 120 }, { "1", 1 },
        { "0", std::nullopt }, { "121", std::nullopt }, { "+5", std::nullopt }, { "-5", std::nullopt },
        { "5m", std::nullopt }, { "2.5", std::nullopt }, { "", std::nullopt }, { "   ", std::nullopt },
        { "99999999999999999999999", std::nullopt }, { "\xd9\xa5", std::nullopt }, // an Arabic-Indic five
    };
    for (const Case& c : cases) EXPECT_EQ(PhaseWells::minuteCount(c.text, work), c.expected) << '"' << c.text << '"';
    // The limit comes from the range passed in: 61 would be fine for 1 to 120 but not for 1 to 60.
    EXPECT_EQ(PhaseWells::minuteCount("61", { 1, 60 }), std::nullopt);
    EXPECT_EQ(PhaseWells::minuteCount("9", { 1, 8 }), std::nullopt);
    EXPECT_EQ(PhaseWells::minuteCount("8", { 1, 8 }), 8);
}

namespace {

struct WellRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    int taps = 0;
    SettingsHaptics haptics { [] { return true; }, scheduler, [this](HapticPattern) { ++taps; } };
    int stored = 25;
    int writes = 0;
    // The getter reads stored afresh on each call, so a test can assign rig.stored between steps
    // and the next step starts from that value.
    Binding<int> value { [this] { return stored; },
        [this](int v) {
            stored = v;
            ++writes;
        } };
};

} // namespace

TEST(PhaseWellsTest, StepsStayInTheRangeAndTapOnlyOnAChange)
{
    WellRig rig;
    EXPECT_EQ(PhaseWells::step(rig.value, { 1, 120 }, +1, &rig.haptics), 26);
    EXPECT_EQ(rig.taps, 1);
    rig.stored = 1;
    // 1 - 1 is 0, which is brought back to 1. The value has not changed, so no tap follows.
    EXPECT_EQ(PhaseWells::step(rig.value, { 1, 120 }, -1, &rig.haptics), 1);
    rig.stored = 120;
    EXPECT_EQ(PhaseWells::step(rig.value, { 1, 120 }, +1, &rig.haptics), 120);
    EXPECT_EQ(rig.taps, 1); // none at the bounds
    // A stored length beyond the range is brought in by either step.
    for (const int by : { -1, +1 }) {
        // The step is applied first and then limited: 149 and 151 both come back as 120. Each is a
        // change from 150, so each taps, taking the count from 1 to 3.
        rig.stored = 150;
        EXPECT_EQ(PhaseWells::step(rig.value, { 1, 120 }, by, &rig.haptics), 120);
    }
    EXPECT_EQ(rig.taps, 3);
    // A typed number writes as it is.
    EXPECT_EQ(PhaseWells::changeSettingsPhase(rig.value, { 1, 120 }, 45, &rig.haptics), 45);
    EXPECT_EQ(rig.stored, 45);
}

// The flag switches the wording from a length in minutes to a number of pomodoros, and only the
// latter comes with a hint.
TEST(PhaseWellsTest, SpokenTexts)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    EXPECT_EQ(PhaseWells::spokenLabel("Work", false), "Work length, minutes, editable");
    EXPECT_EQ(PhaseWells::spokenValue(25, false), "25 minutes");
    EXPECT_EQ(PhaseWells::spokenHint(false), "");
    EXPECT_EQ(PhaseWells::spokenLabel("Focus blocks", true), "Pomodoros per session, editable");
    EXPECT_EQ(PhaseWells::spokenValue(4, true), "4 pomodoros");
    EXPECT_EQ(PhaseWells::spokenHint(true), "Then a long break, and the session ends.");
}
