/*
 * Tests which pending banners are dropped before a run is planned, how a note becomes a request,
 * how pushes are matched, and which device announces a timer's end. The desk tests first derive
 * two id sets from the live rows and then feed them to the ownership questions, so a wrong set
 * would show up in both places.
 */
#include <gtest/gtest.h>

#include "core/banners/PhaseBannerGate.h"
#include "core/banners/TimerNoteOwner.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

const Uuid run = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
const std::string other = "11111111-2222-4333-8444-555555555555";

} // namespace

TEST(PhaseBannerGate, StaleIdentifiersBeforeARunIsPlanned)
{
    // Everything belonging to this run goes, and so do pulse banners. Another run's banners go for
    // indexes up to 63, so "-63" is stale and "-64" stays, as do a missing index and identifiers
    // of other shapes.
    const std::vector<std::string> pending { run.text() + "-3", "bexo.phase." + run.text() + ".x", "bexo.phase.pulse.2",
        other + "-63", other + "-64", "vesk.done." + other, other + "-", "note" };
    EXPECT_EQ(PhaseBannerGate::staleIdentifiers(pending, run),
        (std::vector<std::string> {
            run.text() + "-3", "bexo.phase." + run.text() + ".x", "bexo.phase.pulse.2", other + "-63" }));
    // After the separating hyphen the rest reads as -7, a number below the limit, so it counts as
    // stale.
    EXPECT_TRUE(PhaseBannerGate::staleIdentifiers({ other + "--7" }, run).size() == 1);
    // The part before the index is not a UUID, so the identifier is left alone although it ends in
    // a number.
    EXPECT_TRUE(PhaseBannerGate::staleIdentifiers({ "zz-2222-4333-8444-555555555555-1" }, run).empty());
}

TEST(PhaseBannerGate, RequestsAndPushes)
{
    // The fire time is cut down to the whole second, 100.7 to 100 and not to 101. An empty body
    // becomes no body at all.
    PhaseBannerNote note { run.text() + "-0", 0, Instant::fromSecondsSince1970(100.7), "Time's up", "" };
    const auto request = PhaseBannerGate::request(note, "bexo.timers");
    EXPECT_FALSE(request.body);
    EXPECT_EQ(request.thread, "bexo.timers");
    EXPECT_EQ(request.fire, Instant::fromSecondsSince1970(100));
    note.body = "Tea finished";
    EXPECT_EQ(PhaseBannerGate::request(note, "t").body, std::optional<std::string>("Tea finished"));

    EXPECT_EQ(PhaseBannerGate::pushID(*parseJson(R"({"bexo":{"id":"A"},"bexo.id":"B"})")), "A");
    EXPECT_EQ(PhaseBannerGate::pushID(*parseJson(R"({"bexo":{"id":""},"bexo.id":"B"})")), "B");
    EXPECT_FALSE(PhaseBannerGate::pushID(*parseJson(R"({"bexo.id":""})")));
    EXPECT_FALSE(PhaseBannerGate::pushID(*parseJson(R"({"bexo":{"id":7}})")));
    EXPECT_TRUE(PhaseBannerGate::deliverPush("A", { "B" }));
    EXPECT_FALSE(PhaseBannerGate::deliverPush("A", { "B", "A" }));

    // Only the banner record is removed and the unrelated key survives. A null store is accepted
    // and does nothing.
    InMemoryPreferences group;
    group.setText("bexo.phase.banner.ids", "[]");
    group.setText("other", "x");
    PhaseBannerGate::clearLegacyRecords(&group);
    PhaseBannerGate::clearLegacyRecords(nullptr);
    EXPECT_EQ(group.storedKeys(), std::vector<std::string> { "other" });
}

TEST(TimerNoteOwner, DeskAnnouncesAndComputerArms)
{
    auto row = [](std::string id, std::string state, std::string startedOn) {
        LiveDeskTimer t;
        t.id = std::move(id);
        t.state = std::move(state);
        t.startedOn = std::move(startedOn);
        return t;
    };
    // Three rows cover the cases: a runs and was started on "Mac", b is paused and was started on
    // "iPhone", and c is stopped. The stopped row is in neither set, and the computer set holds
    // only a.
    const Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random();
    const LiveDeskState desk(3, "d",
        { row(a.text(), "running", "Mac"), row(b.text(), "paused", "iPhone"), row(c.text(), "stopped", "Mac") });
    const auto ids = TimerNoteOwner::liveDeskIDs(desk);
    EXPECT_EQ(ids.all, (std::set<std::string> { a.text(), b.text() }));
    EXPECT_EQ(ids.computer, (std::set<std::string> { a.text() }));

    const Uuid timer = Uuid::random();
    // One match is enough: b is found through the first argument, and an unknown timer through the
    // second. The stopped c is not in the set, so the desk does not announce it.
    EXPECT_TRUE(TimerNoteOwner::deskAnnounces(b, std::nullopt, ids.all));
    EXPECT_TRUE(TimerNoteOwner::deskAnnounces(timer, b, ids.all));
    EXPECT_FALSE(TimerNoteOwner::deskAnnounces(c, std::nullopt, ids.all));
    // The companion stays quiet when the second id belongs to a timer in the computer set, and
    // arms when there is no match.
    EXPECT_FALSE(TimerNoteOwner::companionArmsAlarm(timer, a, ids.computer));
    EXPECT_TRUE(TimerNoteOwner::companionArmsAlarm(timer, std::nullopt, ids.computer));
}

TEST(BannerLedger, LaunchCleanUp)
{
    const std::string live = Uuid::random().text();
    // The banner of a live timer stays, and so does an identifier of an unknown shape; once no
    // timer is live, the same banner becomes stale.
    EXPECT_EQ(BannerLedger::stale({ "bexo.phase.pulse.3", "vesk.done." + live, "something-else" }, { live }),
        std::vector<std::string> { "bexo.phase.pulse.3" });
    EXPECT_EQ(BannerLedger::stale({ "vesk.done." + live }, {}), std::vector<std::string> { "vesk.done." + live });
}
