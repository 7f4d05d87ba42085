/*
 * Checks the schedule hint and the microphone button's content. The hint pairs a shown flag with a
 * token: a press changes the token, the caller keeps it for its timeout, and a timeout holding an
 * older token is ignored. The microphone content is worked out from four flags and a shortcut
 * text, with no state of its own.
 */
#include <gtest/gtest.h>

#include "app/cards/CardHelpButtons.h"
#include "core/text/TextLookup.h"

using namespace bexo;

TEST(ScheduleHint, ASecondPressHidesAndTheFirstTimeoutDoesNothing)
{
    ScheduleHint hint;
    ASSERT_TRUE(hint.toggle(false, false));
    // Kept as a pending timeout would keep it. By the third press the current token has moved on,
    // so this one is stale.
    const int first = hint.token;
    EXPECT_TRUE(hint.shown);
    EXPECT_FALSE(hint.toggle(false, false));
    EXPECT_FALSE(hint.shown);
    // A third press shows it again; the first press's timeout must not hide it.
    ASSERT_TRUE(hint.toggle(false, false));
    hint.timeout(first);
    EXPECT_TRUE(hint.shown);
    hint.timeout(hint.token);
    EXPECT_FALSE(hint.shown);
}

TEST(ScheduleHint, StaysHiddenWhileEditingOrListening)
{
    for (auto [editing, listening] : { std::pair { true, false }, std::pair { false, true } }) {
        ScheduleHint hint;
        EXPECT_FALSE(hint.toggle(editing, listening));
        EXPECT_FALSE(hint.shown);
        // A refused press still moves the token, although nothing was shown.
        EXPECT_EQ(hint.token, 1);
    }
    ScheduleHint hint;
    hint.toggle(false, false);
    const int shownBy = hint.token;
    hint.hide();
    hint.toggle(false, false);
    // Hiding and pressing again outdates the token too, so the late timeout leaves the second
    // showing alone.
    hint.timeout(shownBy);
    EXPECT_TRUE(hint.shown);
}

TEST(MicButtonContent, SaysWhatTheDictationStateIs)
{
    TextTables::setCurrentLanguage(TextLanguage::english);
    struct Case {
        bool bare, missed, denied, listening;
        const char *symbol, *tooltip, *label;
        bool square;
    };
    // Without bare, the tooltip names the shortcut and stays the same while listening; only the
    // label changes. A missed phrase replaces both texts and drops the square look.
    const Case cases[] {
        { true, false, false, false, "mic", "Say your timers", "Dictate timers", true },
        { true, false, false, true, "mic.fill", "Stop listening", "Stop listening", true },
        { true, false, true, false, "mic.slash", "Say your timers", "Dictate timers", true },
        { true, true, false, false, "mic", "Didn't catch that", "Didn't catch that", false },
        { false, false, false, false, "mic", "Dictate timers (Ctrl+Alt+V)", "Dictate timers", false },
        { false, false, false, true, "mic.fill", "Dictate timers (Ctrl+Alt+V)", "Stop dictation", false },
    };
    for (const Case& c : cases) {
        // An empty shortcut gives the default Ctrl+Alt+V in the tooltip; the last check passes one
        // that replaces it.
        const auto content = MicButtonContent::of(c.bare, c.missed, c.denied, c.listening, "");
        EXPECT_EQ(content.symbol, c.symbol);
        EXPECT_EQ(content.tooltip, c.tooltip);
        EXPECT_EQ(content.accessibilityLabel, c.label);
        EXPECT_EQ(content.squareLook, c.square);
    }
    EXPECT_EQ(MicButtonContent::of(false, false, false, false, "Super+D").tooltip, "Dictate timers (Super+D)");
}
