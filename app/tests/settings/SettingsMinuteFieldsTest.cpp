/*
 * Drives the two text drafts behind the minute fields: one holds whole minutes, the other a length
 * shown as minutes and seconds. Typed text stays in the draft until return or focus loss commits
 * it, and the stored value is passed in where a call may have to revert to it. The minutes draft
 * returns the value to write; the length draft hands seconds to a store callback and marks text it
 * can't read.
 */
#include <gtest/gtest.h>

#include "app/settings/SettingsMinuteFields.h"

using namespace bexo;

// Reading does not apply the range: -20 reads as a number, and commit raises it to 5. Spaces
// around the digits are dropped, while a plus sign, an overflowing number or a non-ASCII digit
// gives no value.
TEST(KeepAwakeMinutesDraft, ReadsWholeMinutesOnly)
{
    const std::pair<const char*, std::optional<int>> cases[] {
        { "15", 15 },
        { " 90 ", 90 },
        { "-20", -20 },
        { "+5", std::nullopt },
        { "1.5", std::nullopt },
        { "5m", std::nullopt },
        { "", std::nullopt },
        { "-", std::nullopt },
        { "99999999999", std::nullopt },
        { "٣", std::nullopt },
    };
    for (const auto& [text, minutes] : cases) EXPECT_EQ(KeepAwakeMinutesDraft::wholeMinutes(text), minutes) << text;
}

TEST(KeepAwakeMinutesDraft, CommitKeepsTheValueInRangeAndWritesOnlyChanges)
{
    struct Case {
        const char* typed;
        int stored;
        std::optional<int> written;
        const char* shown;
    };
    const Case cases[] {
        { "3", 60, 5, "5" },
        { "1000", 60, 720, "720" },
        { "abc", 60, std::nullopt, "60" },
        { "60", 60, std::nullopt, "60" },
        { "-20", 60, 5, "5" },
        { " 45 ", 60, 45, "45" },
    };
    // The range is 5 to 720. Text that doesn't read puts the stored value back, and a result equal
    // to the stored one returns nothing to write.
    for (const Case& c : cases) {
        KeepAwakeMinutesDraft field;
        field.draft = c.typed;
        EXPECT_EQ(field.commit(c.stored), c.written) << c.typed;
        EXPECT_EQ(field.draft, c.shown);
    }
    // Escape reverts, and the focus loss after it writes nothing.
    KeepAwakeMinutesDraft field;
    field.draft = "90";
    field.escape(60);
    EXPECT_EQ(field.draft, "60");
    EXPECT_EQ(field.blur(60), std::nullopt);
    field.draft = "90";
    EXPECT_EQ(field.blur(60), 90);
}

TEST(PresetLengthDraft, ARefusedReturnSurvivesOneFocusLossThenReverts)
{
    std::vector<double> stored;
    auto store = [&](double s) { stored.push_back(s); };
    PresetLengthDraft field;
    field.show(300);
    EXPECT_EQ(field.draft, "5:00");
    field.edited("soon");
    EXPECT_FALSE(field.commitReturn(store));
    EXPECT_TRUE(field.invalid);
    // The first focus loss after a refused return keeps the text and its mark; the next one gives
    // up and shows the stored length.
    field.blur(300, store);
    EXPECT_EQ(field.draft, "soon");
    EXPECT_TRUE(field.invalid);
    field.blur(300, store);
    EXPECT_EQ(field.draft, "5:00");
    EXPECT_FALSE(field.invalid);
    EXPECT_TRUE(stored.empty());
    field.edited("12");
    // A bare number is minutes: 12 is stored as 720 seconds and redrawn as 12:00.
    EXPECT_TRUE(field.commitReturn(store));
    EXPECT_EQ(field.draft, "12:00");
    EXPECT_EQ(stored, (std::vector<double> { 720 }));
}

TEST(PresetLengthDraft, ALengthThatDoesNotReadIsRefusedOnLeavingTooThenReverts)
{
    std::vector<double> stored;
    auto store = [&](double s) { stored.push_back(s); };
    PresetLengthDraft field;
    field.show(300);
    field.edited("abc");
    // blur gives false while refused text is kept, and true once the field has reverted or stored.
    EXPECT_FALSE(field.blur(300, store));
    EXPECT_EQ(field.draft, "abc");
    EXPECT_TRUE(field.invalid);
    // Left again without an edit: the stored length shows.
    EXPECT_TRUE(field.blur(300, store));
    EXPECT_EQ(field.draft, "5:00");
    EXPECT_FALSE(field.invalid);
    // An empty field does not read either.
    field.edited("");
    EXPECT_FALSE(field.commitBlur(300, store));
    EXPECT_TRUE(stored.empty());
    field.edited("2");
    EXPECT_TRUE(field.blur(300, store));
    EXPECT_FALSE(field.invalid);
    EXPECT_EQ(stored, (std::vector<double> { 120 }));
}

TEST(PresetLengthDraft, EscapeRevertsAndClearsTheMarkWithoutStoring)
{
    int stores = 0;
    auto store = [&](double) { ++stores; };
    PresetLengthDraft field;
    field.show(600);
    field.edited("zz");
    field.commitReturn(store);
    field.escape(600);
    EXPECT_EQ(field.draft, "10:00");
    EXPECT_FALSE(field.invalid);
    // The hold must be cleared too, so that none is left over for the next focus loss.
    EXPECT_FALSE(field.holdInvalid);
    // 10:00 is the stored 600, so leaving writes nothing.
    field.blur(600, store);
    EXPECT_EQ(stores, 0);
    field.edited("7");
    field.blur(600, store);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(field.draft, "7:00");
}
