/*
 * Feeds identifiers to two classifiers and to the filter that picks which ones to remove. In the
 * table every stack note is also a timer note, while the bexo.phase family is a timer note only.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/LegacyTimerNotes.h"

using namespace bexo;

TEST(LegacyTimerNotesTest, RecognisesEachRetiredSchemeAndNothingElse)
{
    // A numbered identifier is a UUID in either case, a dash and a number: 0 and 63 pass, 64
    // fails.
    const std::string timer = "E621E1F8-C36C-495A-93FC-0C247A3E6E5F";
    const struct {
        std::string id;
        bool note;
        bool stack;
    } cases[] = {
        { "bexo.phase", true, false },
        { "bexo.phase.", true, false },
        { "bexo.phase.pulse.X", true, false },
        { "bexo.phases", false, false },
        { "bexo.stack.1", true, true },
        { "Bexo.stack.1", false, false },
        { timer + "-0", true, true },
        { timer + "-63", true, true },
        { timer + "-+7", true, true },
        { "e621e1f8-c36c-495a-93fc-0c247a3e6e5f-7", true, true },
        { "-" + timer + "--7-", true, true }, // empty pieces are dropped
        { timer + "-64", false, false },
        { timer + "--1", true, true }, // "-1" splits into "1"
        { timer + "-", false, false },
        { timer + "-x", false, false },
        { timer + "- 7", false, false },
        { timer + "-7-1", false, false },
        { "E621E1F8-C36C-495A-93FC-0C247A3E6E5-7", false, false },
        { "vesk.done." + timer, false, false },
        { "", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LegacyTimerNotes::isTimerNote(c.id), c.note) << c.id;
        EXPECT_EQ(LegacyTimerNotes::isStackNote(c.id), c.stack) << c.id;
    }
}

TEST(LegacyTimerNotesTest, PendingComeFirstAndRepeatsAreKept)
{
    // Matches from the first list come before those from the second, each in its own order.
    // "bexo.phase" stands in both and comes out twice, so a caller must accept repeated
    // identifiers.
    EXPECT_EQ(LegacyTimerNotes::identifiersToRemove(
                  { "bexo.stack.1", "vesk.done.A", "bexo.phase" }, { "bexo.phase", "x", "bexo.stack.1" }),
        (std::vector<std::string> { "bexo.stack.1", "bexo.phase", "bexo.phase", "bexo.stack.1" }));
    EXPECT_TRUE(LegacyTimerNotes::identifiersToRemove({}, {}).empty());
}
