/*
 * Checks which parked thoughts count as open and how the control for parking one behaves. The
 * first test hands openThoughts a mixed list and compares the texts it returns, order included.
 * The second drives a single ParkThoughtState from chip to field to parked and back, so its steps
 * depend on the look and text the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include "app/journal/ParkedThoughts.h"

using namespace bexo;

namespace {

// A thought made here counts as open; a test closes it afterwards by setting doneAt or deletedAt.
JournalThought thought(std::string text, double createdAt, std::string day)
{
    return JournalThought(Uuid::random(), std::move(text), Instant::sinceReferenceDate(createdAt), std::move(day),
        std::nullopt, std::nullopt, std::nullopt, Instant::sinceReferenceDate(createdAt), JournalDevice::computer);
}

std::vector<std::string> texts(const std::vector<JournalThought>& thoughts)
{
    std::vector<std::string> out;
    for (const auto& t : thoughts) out.push_back(t.text);
    return out;
}

} // namespace

TEST(ParkedThoughts, OpenThoughtsOfEveryDayNewestFirstWithTiesInGivenOrder)
{
    JournalThought done = thought("done", 500, "2026-12-31");
    done.doneAt = Instant::sinceReferenceDate(600);
    JournalThought deleted = thought("deleted", 400, "2026-12-31");
    deleted.deletedAt = Instant::sinceReferenceDate(600);
    // The done thought would come first by time (500) if it were not filtered out. The two made at
    // 300 sit on either side of it, so keeping their given order needs a stable sort: 350, 300,
    // 300, 100.
    const std::vector<JournalThought> stored = {
        thought("yesterday", 100, "2026-12-30"),
        thought("tie first", 300, "2026-12-31"),
        done,
        thought("tie second", 300, "2026-12-31"),
        deleted,
        thought("newest", 350, "2026-12-31"),
    };
    EXPECT_EQ(texts(openThoughts(stored)),
        (std::vector<std::string> { "newest", "tie first", "tie second", "yesterday" }));
    EXPECT_TRUE(openThoughts({ done, deleted }).empty());
}

TEST(ParkedThoughts, TheParkControlsLooksAndMoves)
{
    ParkThoughtState state;
    EXPECT_EQ(state.look(), ParkThoughtState::Look::chip);
    state.openField();
    EXPECT_EQ(state.look(), ParkThoughtState::Look::field);
    for (const char* blank : { "", "   ", "\t \t" }) {
        state.text = blank;
        EXPECT_FALSE(state.canPark()) << '"' << blank << '"';
        EXPECT_TRUE(state.parkable().empty());
    }
    // Only the ends are trimmed; the spaces between the words stay.
    state.text = "  call the bank \n";
    EXPECT_TRUE(state.canPark());
    EXPECT_EQ(state.parkable(), "call the bank");

    // Escape throws the text away; opening again starts empty.
    state.cancel();
    EXPECT_EQ(state.look(), ParkThoughtState::Look::chip);
    state.openField();
    EXPECT_EQ(state.text, "");

    state.text = "buy milk";
    // Parking clears the text as cancelling does, but shows the parked look until
    // confirmationEnded brings the chip back.
    state.didPark();
    EXPECT_EQ(state.look(), ParkThoughtState::Look::parked);
    EXPECT_EQ(state.text, "");
    state.confirmationEnded();
    EXPECT_EQ(state.look(), ParkThoughtState::Look::chip);
}
