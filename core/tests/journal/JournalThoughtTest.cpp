/*
 * Checks a journal thought as a plain value: how its dates decide whether it is open or shown, how
 * raw text is clipped, and how it passes through JSON and back. The date and JSON tests build one
 * thought, copy it and change a field at a time, so each expectation rests on that field alone.
 * Clipping is a static step that needs no thought.
 */
#include <gtest/gtest.h>

#include "JournalFixtures.h"
#include "core/journal/JournalThought.h"

using namespace bexo;

TEST(JournalThoughts, UpdatedAtDefaultsToCreatedAtAndFlagsFollowTheDates)
{
    Instant created = Instant::sinceReferenceDate(1000);
    JournalThought open(journaltest::idNumber(1), "call mum", created, "2025-03-01", std::nullopt, std::nullopt,
        std::nullopt, JournalDevice::computer);
    EXPECT_EQ(open.updatedAt, created);
    EXPECT_TRUE(open.isOpen());
    EXPECT_TRUE(open.isShown());

    // Done ends "open" but not "shown", so a finished thought stays listed.
    JournalThought done = open;
    done.doneAt = created + 5;
    EXPECT_FALSE(done.isOpen());
    EXPECT_TRUE(done.isShown());

    // Deletion outranks done: with or without a done date, a deleted thought is neither open nor
    // shown.
    for (auto doneAt : { std::optional<Instant> {}, std::optional<Instant> { created + 5 } }) {
        JournalThought deleted = open;
        deleted.doneAt = doneAt;
        deleted.deletedAt = created + 9;
        EXPECT_FALSE(deleted.isOpen());
        EXPECT_FALSE(deleted.isShown());
    }

    // The update date takes part in equality, so two copies that differ by one second there are
    // unequal.
    JournalThought later = open;
    later.updatedAt = created + 1;
    EXPECT_NE(later, open);
}

TEST(JournalThoughts, ClippingTrimsJoinsLinesAndCountsGraphemes)
{
    // 18 bytes that count as one character. 201 copies are 3618 bytes and must clip to 200 whole
    // copies, 3600 bytes, which a limit counted in bytes or code points would get wrong.
    const std::string family
        = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // one character
    std::string manyFamilies;
    for (int i = 0; i < 201; ++i) manyFamilies += family;
    std::string twoHundredFamilies;
    for (int i = 0; i < 200; ++i) twoHundredFamilies += family;

    struct Case {
        std::string raw;
        std::optional<std::string> clipped;
    } cases[] = {
        { "  \n buy milk \n ", "buy milk" },
        { "buy\nmilk", "buy milk" },
        { "buy\r\nmilk", "buy\r milk" }, // a carriage return stays
        { " \n \n ", std::nullopt },
        { "", std::nullopt },
        { std::string(250, 'x'), std::string(200, 'x') },
        { manyFamilies, twoHundredFamilies },
    };
    for (const auto& c : cases) EXPECT_EQ(JournalThought::clipped(c.raw), c.clipped) << c.raw;
}

TEST(JournalThoughts, JsonWritesOptionalDatesOnlyWhenPresent)
{
    Instant created = Instant::sinceReferenceDate(1000);
    JournalThought open = journaltest::thought(journaltest::idNumber(7), "idea", created, created + 2);
    // Reading back must use the same date form as writing, so millis1970 is passed on both sides
    // here, while the full thought below uses the default form on both.
    Json json = open.toJson(InstantForm::millis1970);
    EXPECT_FALSE(json.contains("doneAt"));
    EXPECT_FALSE(json.contains("deletedAt"));
    EXPECT_FALSE(json.contains("during"));
    EXPECT_EQ(json["device"], "mac");
    EXPECT_EQ(JournalThought::fromJson(json, InstantForm::millis1970), open);

    JournalThought full = open;
    full.during = "Pomodoro";
    full.doneAt = created + 1;
    full.deletedAt = created + 2;
    EXPECT_EQ(JournalThought::fromJson(full.toJson()), full);

    // A missing update date is an error, not a default, and the key at fault is reported through
    // the pointer. An unknown key is ignored.
    Json withoutUpdate = json;
    withoutUpdate.erase("updatedAt");
    std::string failed;
    EXPECT_FALSE(JournalThought::fromJson(withoutUpdate, InstantForm::millis1970, &failed));
    EXPECT_EQ(failed, "updatedAt");
    Json unknownKey = json;
    unknownKey["colour"] = "red";
    EXPECT_TRUE(JournalThought::fromJson(unknownKey, InstantForm::millis1970));
}
