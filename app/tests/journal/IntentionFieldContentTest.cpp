/*
 * Checks the rules of the intention field as plain functions of their arguments: when it locks,
 * which of four looks it takes, where its text is cut and what its still picture shows. The flag
 * that locked works out is the first input of look, so the first two tables together lead from the
 * timer's state to the field's appearance.
 */
#include <gtest/gtest.h>

#include "app/journal/IntentionFieldContent.h"
#include "core/foundation/UnicodeText.h"

using namespace bexo;
using Look = IntentionField::Look;

TEST(IntentionFieldContent, LockedOnlyWhileAPomodoroFocusPhaseRunsOrPauses)
{
    struct Case {
        bool pomodoro;
        PomodoroPhase phase;
        TimerPhase timer;
        bool locked;
    };
    // Locking needs the Pomodoro flag, the work phase and a timer that runs or is paused. Each
    // false row breaks exactly one of these.
    const Case cases[] = {
        { true, PomodoroPhase::work, TimerPhase::running, true },
        { true, PomodoroPhase::work, TimerPhase::paused, true },
        { true, PomodoroPhase::work, TimerPhase::idle, false },
        { true, PomodoroPhase::work, TimerPhase::finished, false },
        { true, PomodoroPhase::shortBreak, TimerPhase::running, false },
        { true, PomodoroPhase::longBreak, TimerPhase::paused, false },
        { false, PomodoroPhase::work, TimerPhase::running, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntentionField::locked(c.pomodoro, c.phase, c.timer), c.locked)
            << int(c.phase) << " " << int(c.timer) << " " << c.pomodoro;
}

TEST(IntentionFieldContent, TheFourLooks)
{
    struct Case {
        bool locked;
        std::optional<std::string> intention;
        bool shot;
        Look look;
    };
    // An empty string counts the same as no intention, and shot makes no difference to a locked
    // field with text.
    const Case cases[] = {
        { true, "Write the report", false, Look::pill },
        { true, "Write the report", true, Look::pill },
        { true, std::nullopt, false, Look::nothing },
        { true, "", false, Look::nothing },
        { false, "Write the report", true, Look::still },
        { false, std::nullopt, false, Look::live },
    };
    for (const Case& c : cases) EXPECT_EQ(IntentionField::look(c.locked, c.intention, c.shot), c.look);
}

TEST(IntentionFieldContent, TheCutKeepsSixtyUserPerceivedCharacters)
{
    const std::string sixty(60, 'a');
    // nullopt means the text already fits, so a value comes back only when something was removed.
    EXPECT_EQ(IntentionField::cut(sixty), std::nullopt);
    EXPECT_EQ(IntentionField::cut(sixty + "b"), sixty);
    EXPECT_EQ(IntentionField::cut(std::string(100, 'x')), std::string(60, 'x'));
    // A flag is one character, though it is eight bytes.
    std::string flags;
    // One flag over the limit: 61 flags are 488 bytes but only 61 characters.
    for (int i = 0; i < 61; ++i) flags += "🇪🇸";
    const auto cut = IntentionField::cut(flags);
    ASSERT_TRUE(cut);
    EXPECT_EQ(text::characterCount(*cut), 60u);
    EXPECT_EQ(IntentionField::cut(std::string(30, 'a') + "🇪🇸"), std::nullopt);
}

TEST(IntentionFieldContent, TheStillPictureShowsThePlaceholderAndHintOnlyWhenEmpty)
{
    EXPECT_EQ(IntentionField::still("", "en"),
        (IntentionField::Still { "What are you working on?", true, std::string("Optional") }));
    EXPECT_EQ(IntentionField::still("", "es"),
        (IntentionField::Still { "¿En qué estás trabajando?", true, std::string("Opcional") }));
    // The user's own text is shown as it is, with no hint in either language.
    EXPECT_EQ(IntentionField::still("Read", "es"), (IntentionField::Still { "Read", false, std::nullopt }));
    // A language the core does not carry keeps the English texts.
    EXPECT_EQ(IntentionField::placeholder("fr"), "What are you working on?");
}
