/*
 * Tests how stored preferences become a finish sound and a volume, and how a phase chime's
 * identifier is derived from its timer and fire time.
 */
#include <gtest/gtest.h>

#include "core/alarms/AlarmRequest.h"
#include "core/alarms/FinishSound.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

TEST(FinishSound, ResolveAndFiles)
{
    // Matching is case-sensitive, so "Ring" falls back to pulse like a missing or empty value.
    // "knot" and "pluck" are accepted as other names for tug and ring.
    struct Case {
        std::optional<std::string_view> stored;
        FinishSound sound;
    } cases[] = {
        { std::nullopt, FinishSound::pulse },
        { "", FinishSound::pulse },
        { "Ring", FinishSound::pulse },
        { "off", FinishSound::off },
        { "knot", FinishSound::tug },
        { "settle", FinishSound::pulse },
        { "pluck", FinishSound::ring },
        { "ring", FinishSound::ring },
    };
    for (const auto& c : cases) EXPECT_EQ(FinishSounds::resolve(c.stored), c.sound) << c.stored.value_or("-");
    // Off has no file, so a caller must be ready for an empty result.
    EXPECT_FALSE(fileName(FinishSound::off));
    EXPECT_EQ(fileName(FinishSound::tug), "Tug.caf");
    EXPECT_EQ(fileName(FinishSound::pulse), "Pulse.caf");
    EXPECT_EQ(fileName(FinishSound::ring), "Ring.caf");
    EXPECT_EQ(ringSoundForFinish(false, PomodoroPhase::shortBreak), RingSound::alarm);
    EXPECT_EQ(ringSoundForFinish(true, PomodoroPhase::shortBreak), RingSound::pulseToFocus);
    EXPECT_EQ(ringSoundForFinish(true, PomodoroPhase::longBreak), RingSound::pulseToBreak);
    EXPECT_FALSE(fromText<AlarmKind>("chime"));
}

TEST(FinishSound, VolumeIsClamped)
{
    InMemoryPreferences store;
    // The 0.48 default applies when nothing is stored. A stored 0 is raised to 0.1 and 5 is
    // lowered to 1.0; text gives 0.1 as well, not the default.
    EXPECT_DOUBLE_EQ(FinishSounds::volume(store), 0.48);
    struct Case {
        PreferenceValue stored;
        double volume;
    } cases[] = { { 0, 0.1 }, { 5, 1.0 }, { 0.75, 0.75 }, { "loud", 0.1 } };
    for (const auto& c : cases) {
        store.set("vesk.alarmVolume", c.stored);
        EXPECT_DOUBLE_EQ(FinishSounds::volume(store), c.volume) << c.stored.dump();
    }
}

TEST(AlarmID, PhaseChimeMixesTheWholeSecond)
{
    const Uuid zero;
    auto chime
        = [&](double since1970) { return AlarmID::phaseChime(zero, Instant::fromSecondsSince1970(since1970)); };
    // 1.5 rounds to second 2, which lands in the first byte because the lowest byte is mixed in
    // first. The 4 and the 8 are the UUID version and variant bits, set even on an all-zero timer.
    EXPECT_EQ(chime(1.5).text(), "02000000-0000-4000-8000-000000000000");
    EXPECT_EQ(chime(0.4), chime(0.0));
    EXPECT_EQ(chime(0.0).text(), "00000000-0000-4000-8000-000000000000");
    EXPECT_NE(chime(0.5), chime(0.0));

    const Uuid timer = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    const Uuid mixed = AlarmID::phaseChime(timer, Instant::fromSecondsSince1970(1767225600));
    // The second fills bytes 0 to 7, so bytes 9 to 15 keep the timer's own value. In byte 8 only
    // the top two bits belong to the variant; the mask compares the other six, here 0x13 out of
    // 0x93.
    for (int i = 9; i < 16; ++i) EXPECT_EQ(mixed.bytes()[i], timer.bytes()[i]);
    EXPECT_EQ(mixed.bytes()[8] & 0x3F, timer.bytes()[8] & 0x3F);

    // A date from elsewhere far outside any clock saturates instead of overflowing.
    EXPECT_NO_FATAL_FAILURE(AlarmID::phaseChime(timer, Instant::fromSecondsSince1970(1e300)));
    // The largest signed 64-bit value, lowest byte first, is seven FF bytes and then 7F. The
    // version digit turns the seventh byte into 4F, which gives the 4F7F group.
    EXPECT_EQ(AlarmID::phaseChime(zero, Instant::fromSecondsSince1970(1e300)).text(),
        "FFFFFFFF-FFFF-4F7F-8000-000000000000");
}
