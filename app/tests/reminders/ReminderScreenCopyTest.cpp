/*
 * Pins the exact words, numbers and colours that the reminder and break screens show and speak, in
 * English and Spanish. The copy functions take plain numbers and read the language from global
 * state, so each test that checks wording first sets the language through a LanguageScope.
 * Expected texts are written out in full, so a change of wording has to be made here too.
 */
#include <gtest/gtest.h>

#include "app/reminders/BreakScreenCopy.h"
#include "app/reminders/ReminderButtonLook.h"
#include "app/reminders/ReminderScreenCopy.h"
#include "core/text/TextLookup.h"

using namespace bexo;

namespace {

using B = ReminderScreenButton;

// Switches the global language for one block. The member initializer of before runs ahead of the
// constructor body, so it holds the old language by the time the new one is set, and the
// destructor puts it back even when an ASSERT leaves the test early.
struct LanguageScope {
    TextLanguage before = TextTables::currentLanguage();
    explicit LanguageScope(TextLanguage language) { TextTables::setCurrentLanguage(language); }
    ~LanguageScope() { TextTables::setCurrentLanguage(before); }
};

} // namespace

TEST(ReminderScreenCopyTest, ButtonCopiesInBothLanguages)
{
    {
        LanguageScope english(TextLanguage::english);
        const auto water = ReminderScreenCopy::water(60, 10);
        EXPECT_EQ(
            water.at(B::done), (ReminderControlCopy { "back in 60 min", "Done, back in 60 minutes", std::nullopt }));
        EXPECT_EQ(water.at(B::later),
            (ReminderControlCopy { "remind me in 10 min", "Later, remind me in 10 minutes", std::nullopt }));
        // One minute takes the singular, so the number can't simply be put in front of a fixed
        // "minutes".
        EXPECT_EQ(ReminderScreenCopy::water(1, 1).at(B::later).accessibilityLabel, "Later, remind me in 1 minute");
        // The first argument is the interval in minutes and the second the screen's own time in
        // seconds; both are 20 here, and the Spanish case tells them apart with 15 and 20.
        const auto eyes = ReminderScreenCopy::eyes(20, 20);
        ASSERT_EQ(eyes.size(), 1u);
        EXPECT_EQ(eyes.at(B::skip),
            (ReminderControlCopy { "back in 20 min", "Skip, back in 20 minutes", "Closes after 20 seconds" }));
        EXPECT_EQ(ReminderScreenCopy::closesIn(20), "Closes in 20s");
        EXPECT_EQ(ReminderScreenCopy::closesInSpoken(1), "Closes in 1 second");
    }
    {
        LanguageScope spanish(TextLanguage::spanish);
        const auto water = ReminderScreenCopy::water(45, 10);
        EXPECT_EQ(water.at(B::done).detail, "vuelvo en 45 min");
        EXPECT_EQ(water.at(B::later).accessibilityLabel, "Luego, recuérdamelo en 10 minutos");
        EXPECT_EQ(ReminderScreenCopy::eyes(15, 20).at(B::skip).accessibilityHint, "Se cierra tras 20 segundos");
        EXPECT_EQ(ReminderScreenCopy::closesIn(7), "Se cierra en 7 s");
    }
}

TEST(ReminderScreenCopyTest, BreakScreenLinesAndLabels)
{
    LanguageScope english(TextLanguage::english);
    const struct {
        PomodoroPhase phase;
        const char* line;
        const char* label;
        // Empty for work: extra time is offered on the two breaks, not on the return to focus.
        std::optional<std::string> moreTime;
    } cases[] = {
        { PomodoroPhase::work, "Back to it.", "Focus \u00B7 25 min", std::nullopt },
        { PomodoroPhase::shortBreak, "Take a break.", "Break \u00B7 5 min", "+5 min" },
        { PomodoroPhase::longBreak, "Long break. Unclench.", "Long \u00B7 15 min", "+5 min" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakScreenCopy::line(c.phase), c.line);
        EXPECT_EQ(BreakScreenCopy::nextLabel(c.phase, 25, 5, 15), c.label);
        EXPECT_EQ(BreakScreenCopy::moreTime(c.phase), c.moreTime);
    }
    // 272 seconds are 4 full minutes (240) and 32 seconds.
    EXPECT_EQ(BreakScreenCopy::timeLeft(272), "4:32 left");
    // Must agree with the "+5 min" label above: 5 * 60 = 300.
    EXPECT_EQ(BreakScreenCopy::moreTimeSeconds, 300);
    // Nested in the English scope. Locals are destroyed in reverse order, so this one restores
    // English first and the outer one then restores the language from before the test.
    LanguageScope spanish(TextLanguage::spanish);
    EXPECT_EQ(BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 25, 5, 15), "Descanso \u00B7 5 min");
    EXPECT_EQ(BreakScreenCopy::nextLabel(PomodoroPhase::work, 25, 5, 15), "Foco \u00B7 25 min");
    EXPECT_EQ(BreakScreenCopy::timeLeft(272), "Quedan 4:32");
}

TEST(ReminderScreenCopyTest, QuietButtonTintFollowsTheAccent)
{
    // Lime, cyan and violet have tints of their own. Coral, a missing accent and an unknown name
    // share the coral pair, where softCoral picks between 0x2B2320 and 0x3B0F0A. Names match by
    // case: "Violet" is unknown and gets 0x3B0F0A, not violet's 0x2A083D.
    const struct {
        std::optional<std::string> accent;
        bool softCoral;
        std::uint32_t tint;
    } cases[] = {
        { "lime", true, 0x1C2800 },
        { "cyan", true, 0x002E2C },
        { "violet", false, 0x2A083D },
        { "coral", true, 0x2B2320 },
        { "coral", false, 0x3B0F0A },
        { std::nullopt, true, 0x2B2320 },
        { "Violet", false, 0x3B0F0A },
    };
    for (const auto& c : cases) EXPECT_EQ(ReminderButtonLook::tint(c.accent, c.softCoral), c.tint);
}

TEST(ReminderScreenCopyTest, QuietButtonSizeLookAndSpokenTexts)
{
    LanguageScope english(TextLanguage::english);
    EXPECT_EQ(ReminderButtonLook::height(true), 48);
    EXPECT_EQ(ReminderButtonLook::height(false), 40);
    EXPECT_EQ(ReminderButtonLook::fillOpacity(true), 0.7);
    EXPECT_EQ(ReminderButtonLook::fillOpacity(false), 0.55);
    EXPECT_EQ(ReminderButtonLook::border(true), (ReminderButtonLook::Border { true, 0.6 }));
    EXPECT_EQ(ReminderButtonLook::border(false), (ReminderButtonLook::Border { false, 0.2 }));

    EXPECT_EQ(ReminderButtonLook::spokenLabel(B::skip, std::nullopt), "Skip");
    const ReminderControlCopy withHint { "back in 20 min", "Skip, back in 20 minutes", "Closes after 20 seconds" };
    EXPECT_EQ(ReminderButtonLook::spokenLabel(B::skip, withHint), "Skip, back in 20 minutes");
    EXPECT_EQ(ReminderButtonLook::spokenHint(withHint), "Closes after 20 seconds");
    // An empty hint counts as no hint, so callers have one case to test for and not two.
    EXPECT_EQ(ReminderButtonLook::spokenHint(ReminderControlCopy { "", "", "" }), std::nullopt);
    EXPECT_EQ(ReminderButtonLook::spokenHint(std::nullopt), std::nullopt);
}
