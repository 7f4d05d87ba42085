/*
 * Drives a DesktopNotificationCenter against an in-memory bus and a scheduler that moves only when
 * told to, so a test decides when the server answers and when time passes. Requests go in through
 * the fixture's add helper; what was sent is read from bus->sent, what is still on screen from
 * bus->shown, and clicks come back through onResponse into responses. The bus starts out answering
 * at once, so a banner is up by the time add returns. To reach the gap between a call and its
 * answer, a test turns answersAtOnce off and releases the held replies by hand.
 */
#include <gtest/gtest.h>

#include "app/alerts/DesktopNotificationCenter.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryNotificationBus.h"

using namespace bexo;

namespace {

struct DesktopNotificationCenterTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<MemoryNotificationBus> bus = std::make_shared<MemoryNotificationBus>();
    // Built from bus and scheduler, so it has to be declared after them: members are initialised
    // in declaration order.
    DesktopNotificationCenter center { bus, scheduler };
    std::vector<NotificationResponse> responses;
    std::vector<std::string> errors;

    DesktopNotificationCenterTest()
    {
        center.setCategories({ { "vesk.done", { { "vesk.stop", "Stop" } } } });
        center.onResponse = [this](const NotificationResponse& r) { responses.push_back(r); };
    }

    static NotificationRequest request(std::string identifier, std::string body = "Time's up.")
    {
        NotificationRequest r;
        r.identifier = std::move(identifier);
        r.title = "Tea";
        r.body = std::move(body);
        r.categoryIdentifier = "vesk.done";
        r.timeSensitive = true;
        r.userInfo = Json { { "vesk.timerID", "X" } };
        return r;
    }
    // Without a delay the request goes out now; with one it waits that many seconds on the
    // scheduler. The completion's text lands in errors, where an empty string stands for success.
    void add(NotificationRequest r, std::optional<double> after = std::nullopt)
    {
        center.add(std::move(r), after, [this](const std::string& error) { errors.push_back(error); });
    }
    std::uint32_t idOf(std::size_t sent) const { return bus->sent.at(sent).replacesID; }
};

} // namespace

TEST_F(DesktopNotificationCenterTest, PostsWithTheCategoryButtonsAndEscapesMarkupBodies)
{
    auto r = request("vesk.done.A", "Tom & <b>Jerry</b>'s \"tea\"");
    r.sound = NotificationSound::file;
    r.soundFile = "/sounds/Pulse.wav";
    add(r);
    ASSERT_EQ(bus->sent.size(), 1u);
    const NotificationMessage& m = bus->sent[0];
    // Zero asks the server for a new banner; a nonzero value names the one to replace.
    EXPECT_EQ(m.replacesID, 0u);
    EXPECT_EQ(m.summary, "Tea");
    // Just &, < and > are escaped. The apostrophe and the quotes pass through unchanged.
    EXPECT_EQ(m.body, "Tom &amp; &lt;b&gt;Jerry&lt;/b&gt;'s \"tea\"");
    // Actions are pairs of key and label. "default" is the click on the banner itself and precedes
    // the category's buttons; its label is empty because the fixture names none.
    const std::vector<std::pair<std::string, std::string>> actions { { "default", "" }, { "vesk.stop", "Stop" } };
    EXPECT_EQ(m.actions, actions);
    // Urgency 2 follows from timeSensitive; the plain request in the next test gets 1.
    EXPECT_EQ(m.urgency, 2);
    EXPECT_EQ(m.soundFile, "/sounds/Pulse.wav");
    EXPECT_FALSE(m.suppressSound);
    EXPECT_EQ(errors, std::vector<std::string> { "" });
    EXPECT_EQ(center.deliveredIdentifiers(), std::vector<std::string> { "vesk.done.A" });
}

TEST_F(DesktopNotificationCenterTest, AServerWithoutActionsMarkupOrSoundGetsPlainText)
{
    bus->serverCapabilities = { "body" };
    auto r = request("vesk.done.A", "a < b");
    r.sound = NotificationSound::file;
    r.soundFile = "/sounds/Pulse.wav";
    add(r);
    const NotificationMessage& m = bus->sent.at(0);
    // The raw text is right here: a server that does not read markup would show "&lt;" literally.
    EXPECT_EQ(m.body, "a < b");
    EXPECT_TRUE(m.actions.empty());
    EXPECT_EQ(m.soundFile, std::nullopt);
    EXPECT_TRUE(m.suppressSound);

    // A request without a category never gets buttons.
    bus->serverCapabilities = { "actions" };
    auto plain = request("vesk.water.nudge");
    plain.categoryIdentifier.clear();
    plain.timeSensitive = false;
    add(plain);
    EXPECT_TRUE(bus->sent.at(1).actions.empty());
    EXPECT_EQ(bus->sent.at(1).urgency, 1);
}

TEST_F(DesktopNotificationCenterTest, TheSameIdentifierReplacesItsBannerInPlace)
{
    add(request("vesk.done.A", "first"));
    add(request("vesk.done.A", "second"));
    ASSERT_EQ(bus->sent.size(), 2u);
    const std::uint32_t first = bus->shown.begin()->first;
    EXPECT_EQ(bus->sent[1].replacesID, first);
    ASSERT_EQ(bus->shown.size(), 1u);
    EXPECT_EQ(bus->shown.at(first).body, "second");
    // Replacing goes through replacesID alone, with no close call that would make the banner
    // vanish and come back.
    EXPECT_TRUE(bus->closed.empty());
    EXPECT_EQ(center.deliveredIdentifiers(), std::vector<std::string> { "vesk.done.A" });
}

TEST_F(DesktopNotificationCenterTest, RemovingClosesTheBannerAlsoWhenItsIdComesLater)
{
    add(request("vesk.done.A"));
    add(request("vesk.done.B"));
    center.removeDelivered({ "vesk.done.A" });
    // The bus numbers banners from 1, so A is 1 and B is 2.
    EXPECT_EQ(bus->closed, std::vector<std::uint32_t> { 1 });
    EXPECT_EQ(center.deliveredIdentifiers(), std::vector<std::string> { "vesk.done.B" });

    // Removed before the server answered: closed as soon as its id is known.
    bus->answersAtOnce = false;
    // A post now stops at two points: first for the capabilities, then for the banner's id.
    // answerCapabilities releases the first, answerNotifies the second.
    add(request("vesk.done.C"));
    bus->answerCapabilities();
    ASSERT_EQ(bus->sent.size(), 3u);
    center.removeDelivered({ "vesk.done.C" });
    bus->answerNotifies();
    // C was the third message and got id 3. Its removal was remembered until that id arrived, and
    // only then could the close be sent.
    EXPECT_EQ(bus->closed, (std::vector<std::uint32_t> { 1, 3 }));
    EXPECT_EQ(bus->shown.count(3), 0u);
    EXPECT_EQ(center.deliveredIdentifiers(), std::vector<std::string> { "vesk.done.B" });

    // Removed before it even went out: nothing is sent.
    add(request("vesk.done.E"));
    center.removeDelivered({ "vesk.done.E" });
    bus->answerHeld();
    EXPECT_EQ(bus->sent.size(), 3u);

    // Replaced before the server answered: the first is closed, the second stays.
    add(request("vesk.done.D", "one"));
    bus->answerCapabilities();
    // The first D is already sent but has no id yet, so the second cannot name it in replacesID.
    // Both answers arrive in answerHeld.
    add(request("vesk.done.D", "two"));
    bus->answerHeld();
    EXPECT_EQ(center.deliveredIdentifiers(), (std::vector<std::string> { "vesk.done.B", "vesk.done.D" }));
    ASSERT_EQ(bus->shown.size(), 2u); // B and the second D
    // The map is ordered by id, so its last entry is the newest banner.
    EXPECT_EQ(bus->shown.rbegin()->second.body, "two");

    center.removeAllDelivered();
    EXPECT_TRUE(bus->shown.empty());
    EXPECT_TRUE(center.deliveredIdentifiers().empty());
}

TEST_F(DesktopNotificationCenterTest, TimedRequestsWaitInThePendingListOnTheScheduler)
{
    add(request("vesk.done.A"), 30);
    add(request("vesk.done.B"), 60);
    EXPECT_TRUE(bus->sent.empty());
    EXPECT_EQ(center.pendingIdentifiers(), (std::vector<std::string> { "vesk.done.A", "vesk.done.B" }));
    center.removePending({ "vesk.done.B" });
    // Passes both due times, 30 and 60, so B is missing because it was removed and not because it
    // is still waiting.
    scheduler->advance(60);
    ASSERT_EQ(bus->sent.size(), 1u);
    EXPECT_TRUE(center.pendingIdentifiers().empty());
    EXPECT_EQ(center.deliveredIdentifiers(), std::vector<std::string> { "vesk.done.A" });

    // Adding again under a pending identifier keeps one request.
    add(request("vesk.done.C"), 10);
    add(request("vesk.done.C"), 20);
    EXPECT_EQ(center.pendingIdentifiers().size(), 1u);
    // Twenty seconds pass both delays, 10 and 20, yet one message joins the earlier A, for two in
    // all. A leftover first timer would make it three.
    scheduler->advance(20);
    EXPECT_EQ(bus->sent.size(), 2u);
}

TEST_F(DesktopNotificationCenterTest, OnlyTheServerThatShowedABannerSpeaksForIt)
{
    add(request("vesk.done.A"));
    const std::uint32_t id = bus->shown.begin()->first;

    // The third argument is the sender's bus name. The right id and action are not enough when the
    // name is not the one that showed the banner.
    bus->invoke(id, "vesk.stop", ":1.99"); // another client on the bus
    bus->invoke(id + 1, "vesk.stop"); // not ours
    EXPECT_TRUE(responses.empty());

    bus->invoke(id, "vesk.stop");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].actionIdentifier, "vesk.stop");
    EXPECT_EQ(responses[0].request.identifier, "vesk.done.A");
    EXPECT_EQ(responses[0].request.userInfo, (Json { { "vesk.timerID", "X" } }));

    // A foreign close leaves the banner known; the server's own close drops it.
    bus->closeByServer(id, NotificationCloseReason::dismissed, ":1.99");
    EXPECT_EQ(center.deliveredIdentifiers().size(), 1u);
    bus->closeByServer(id, NotificationCloseReason::dismissed);
    EXPECT_TRUE(center.deliveredIdentifiers().empty());
    // Once the server has closed the banner its id is forgotten, so a late click brings no second
    // response.
    bus->invoke(id, "vesk.stop");
    EXPECT_EQ(responses.size(), 1u);
}

TEST_F(DesktopNotificationCenterTest, ANewServerOwnerCannotActForTheOldServersIds)
{
    add(request("vesk.done.A"));
    const std::uint32_t id = bus->shown.begin()->first;
    bus->owner = ":1.40"; // the server restarted under a new name
    // The sender is the bus's current owner and still gets no response, because the banner stays
    // tied to the name that showed it. A restarted server may give the same number to another
    // banner.
    bus->invoke(id, "vesk.stop", ":1.40");
    EXPECT_TRUE(responses.empty());
}

TEST_F(DesktopNotificationCenterTest, AFailedPostIsReportedAndNotListed)
{
    bus->failure = "Rate limit";
    add(request("vesk.done.A"));
    EXPECT_EQ(errors, std::vector<std::string> { "Rate limit" });
    EXPECT_TRUE(center.deliveredIdentifiers().empty());

    bus->failure.clear();
    bus->running = false;
    // With no server running, the D-Bus error name comes back through the same completion as a
    // refusal.
    add(request("vesk.done.B"));
    EXPECT_EQ(errors.back(), "org.freedesktop.DBus.Error.ServiceUnknown");
}
