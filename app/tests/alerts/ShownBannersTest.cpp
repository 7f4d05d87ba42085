// The banners on the server are kept in a small file, and a later run takes
// them back: a ringing timer's is replaced in place, the rest close, and
// nothing is done to a server (or a bus) that did not show them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/alerts/DesktopNotificationService.h"
#include "app/alerts/ShownBannerFile.h"
#include "app/services/memory/MemorySoundPlayer.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/memory/MemoryNotificationBus.h"
#include "platform/memory/MemorySoundLibrary.h"

using namespace bexo;

namespace {

const Uuid kRinging = *Uuid::fromText("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
const Uuid kOther = *Uuid::fromText("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks for the marker anywhere in the name, so the part after it may differ from copy to copy.
// The folder must exist, as directory_iterator throws otherwise.
std::vector<std::filesystem::path> damagedCopies(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    return found;
}

// The bus, clock, scheduler, preferences and file outlive each service, which is what lets run()
// stand for a restart of the app. Work that the service puts off happens when a test calls
// runDue().
struct ShownBannersTest : ::testing::Test {
    // A random name gives each test its own folder, so records left by one test can't be read by
    // another.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bexo-shown-" + Uuid::random().text());
    std::filesystem::path file = folder / ShownBannerFile::kFileName;
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(700000000));
    // Members are initialised in the order they are declared, so this must stay below clock, just
    // as file must stay below folder.
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    // One server, and one bus, for both runs of the app.
    std::shared_ptr<MemoryNotificationBus> bus = std::make_shared<MemoryNotificationBus>();
    std::shared_ptr<MemorySoundPlayer> sound = std::make_shared<MemorySoundPlayer>();
    std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<MemorySoundLibrary> sounds = std::make_shared<MemorySoundLibrary>();
    std::unique_ptr<DesktopNotificationService> service;
    std::vector<std::optional<Uuid>> dismissed;

    ShownBannersTest() { run(); }
    ~ShownBannersTest() override { std::filesystem::remove_all(folder); }

    // A run of the app: a service of its own over the same file. The last
    // one goes as in a kill, closing nothing.
    void run()
    {
        // Destroys the old service first. With the assignment alone, the new service would be
        // built while the old one was still alive on the same bus and file.
        service.reset();
        service = std::make_unique<DesktopNotificationService>(DesktopNotificationService::Dependencies {
            bus, scheduler, sound, prefs, sounds, nullptr, std::make_shared<ShownBannerFile>(file) });
        // The callback belongs to the service and has to be set for each run, while dismissed
        // belongs to the fixture and gathers ids across runs.
        service->onDismissAlarm = [this](std::optional<Uuid> id) { dismissed.push_back(id); };
        service->bootstrap(false);
        scheduler->runDue();
    }
    void finish(const Uuid& id, const std::string& title)
    {
        service->startsAlarmOnFinish = true;
        service->notifyDone(title, id, true);
        scheduler->runDue();
    }
    // Reads through a separate ShownBannerFile, so the result comes from disk and not from what
    // the service holds in memory.
    std::vector<ShownBanner> kept() { return ShownBannerFile(file).read(); }
    static std::string done(const Uuid& id) { return DesktopNotificationService::doneIdentifier(id); }
};

} // namespace

TEST_F(ShownBannersTest, TheFileFollowsWhatTheServerShows)
{
    finish(kRinging, "Tea");
    finish(kOther, "Eggs");
    ASSERT_EQ(bus->shown.size(), 2u);
    // The server numbers banners from 1 in the order they are shown. The last field joins the bus
    // id and the server's name on it, which is what later tells whether a record belongs to the
    // server now answering.
    EXPECT_EQ(kept(), (std::vector<ShownBanner> { { done(kRinging), 1, "memory-bus :1.7" },
                          { done(kOther), 2, "memory-bus :1.7" } }));

    // Replaced in place: the same id, one record.
    finish(kRinging, "Tea");
    EXPECT_EQ(kept().size(), 2u);
    // Closed by the user, stopped by the app: gone from the file.
    bus->closeByServer(2, NotificationCloseReason::dismissed);
    EXPECT_EQ(kept(), (std::vector<ShownBanner> { { done(kRinging), 1, "memory-bus :1.7" } }));
    service->removeDelivered(kRinging);
    EXPECT_TRUE(kept().empty());
    // Removing the last record empties the list but leaves the file in place.
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ShownBannersTest, ALaterRunReplacesARingingTimersBannerInPlaceAndClosesTheRest)
{
    finish(kRinging, "Tea");
    finish(kOther, "Eggs");
    // The nudge is shown third and gets id 3, after 1 for the tea and 2 for the eggs. The closed
    // lists below depend on this order.
    service->postWaterNudge("Time for water.", nullptr);
    scheduler->runDue();
    ASSERT_EQ(bus->shown.size(), 3u);

    // Killed: nothing closed. The next run finds the tea still ringing.
    run();
    EXPECT_TRUE(bus->closed.empty());
    // The bus is shared by both runs and still holds the first run's messages, so only the growth
    // from here on counts.
    const std::size_t sentBefore = bus->sent.size();
    service->takeBackEarlierBanners({ { kRinging, "Tea" } });
    EXPECT_EQ(bus->sent.size(), sentBefore) << "nothing asked of the server in the launch's own turn";
    scheduler->runDue();

    // The eggs and the nudge are closed. Id 1 is missing because the tea's replacement takes that
    // banner over instead of closing it.
    EXPECT_EQ(bus->closed, (std::vector<std::uint32_t> { 2, 3 }));
    ASSERT_EQ(bus->sent.size(), sentBefore + 1);
    const NotificationMessage& replacement = bus->sent.back();
    // Sending the old id asks the server to swap the content of that banner; with 0 it would show
    // a second one beside it.
    EXPECT_EQ(replacement.replacesID, 1u);
    EXPECT_EQ(replacement.summary, "Tea");
    EXPECT_EQ(replacement.body, "Time's up.");
    EXPECT_TRUE(replacement.suppressSound) << "the restored alarm is the sound";
    EXPECT_EQ(replacement.actions.size(), 3u);
    EXPECT_EQ(bus->shown.size(), 1u);
    // The new service must list the banner as its own although the earlier run posted it, or it
    // could not remove it later.
    EXPECT_EQ(service->center().deliveredIdentifiers(), std::vector { done(kRinging) });
    EXPECT_EQ(kept(), (std::vector<ShownBanner> { { done(kRinging), 1, "memory-bus :1.7" } }));

    // Its Stop reaches this run.
    bus->invoke(1, "vesk.stop");
    scheduler->runDue();
    // The press arrives with the server's id 1 and has to be led back to the timer's own id, for a
    // banner first shown by the run before.
    EXPECT_EQ(dismissed, std::vector<std::optional<Uuid>> { kRinging });

    // Taken back once: a third run with nothing ringing closes it.
    run();
    service->takeBackEarlierBanners({});
    scheduler->runDue();
    // The list grows over all runs: 2 and 3 come from the second run, 1 from this one.
    EXPECT_EQ(bus->closed, (std::vector<std::uint32_t> { 2, 3, 1 }));
    EXPECT_TRUE(kept().empty());
}

TEST_F(ShownBannersTest, IdsOfAnotherServerOrAnEarlierBusAreLeftAlone)
{
    finish(kRinging, "Tea");
    finish(kOther, "Eggs");
    // Each case changes one half of the stored server text, first the name and then the bus id.
    // The name alone is not enough, because a new bus hands out unique names afresh and an old one
    // can come up again.
    const struct {
        const char* what;
        std::string busID;
        std::string owner;
    } cases[] = {
        { "the server restarted", "memory-bus", ":1.42" },
        { "a later login's bus, the same unique name", "later-bus", MemoryNotificationBus::kServer },
    };
    for (const auto& c : cases) {
        // Taking back empties the file even when the records are foreign, so they are saved here
        // and written back at the end of the loop for the next case.
        const auto before = kept();
        ASSERT_EQ(before.size(), 2u) << c.what;
        bus->busID = c.busID;
        bus->owner = c.owner;
        run();
        service->takeBackEarlierBanners({ { kRinging, "Tea" } });
        scheduler->runDue();
        EXPECT_TRUE(bus->closed.empty()) << c.what;
        // The two messages are those of the two finish() calls at the top, so an unchanged 2 means
        // this run sent none.
        EXPECT_EQ(bus->sent.size(), 2u) << c.what << ": no replacement of another's id";
        EXPECT_TRUE(kept().empty()) << c.what;
        // Put back for the next case.
        bus->busID = "memory-bus";
        bus->owner = MemoryNotificationBus::kServer;
        ASSERT_TRUE(ShownBannerFile(file).write(before).ok);
    }
}

TEST_F(ShownBannersTest, WithNoServerAnsweringTheRecordsWaitAndWithBannersOffAllClose)
{
    finish(kRinging, "Tea");
    run();
    // Turned off after run(), so the service starts with a server present and it is the take-back
    // that finds none.
    bus->running = false;
    service->takeBackEarlierBanners({ { kRinging, "Tea" } });
    scheduler->runDue();
    EXPECT_EQ(kept().size(), 1u) << "kept for a run that meets the server";

    bus->running = true;
    run();
    // With banners off a ringing timer gets no replacement, so the tea's banner is closed although
    // the tea is still passed as ringing.
    service->bannersEnabled = false;
    service->takeBackEarlierBanners({ { kRinging, "Tea" } });
    scheduler->runDue();
    EXPECT_EQ(bus->closed, std::vector<std::uint32_t> { 1 });
    EXPECT_TRUE(kept().empty());
}

TEST_F(ShownBannersTest, ADamagedFileIsKeptAsideAndReadAsEmpty)
{
    // After the text that is no JSON, each breaks one rule: shown is an array, the id is a number
    // from 1 to 4294967295, and the identifier is present and not empty. 4294967296 is 2^32, which
    // would wrap to 0 if it were cut down to 32 bits unchecked.
    const char* damaged[] = {
        "not json",
        R"({"shown": {}})",
        R"({"shown": [{"identifier": "vesk.done.X", "id": 0, "server": "b :1.7"}]})",
        R"({"shown": [{"identifier": "vesk.done.X", "id": 4294967296, "server": "b :1.7"}]})",
        R"({"shown": [{"identifier": "vesk.done.X", "id": -3, "server": "b :1.7"}]})",
        R"({"shown": [{"identifier": "", "id": 3, "server": "b :1.7"}]})",
        R"({"shown": [{"identifier": "vesk.done.X", "id": "3", "server": "b :1.7"}]})",
        R"({"shown": [{"id": 3, "server": "b :1.7"}]})",
    };
    for (const char* text : damaged) {
        // Starting from an empty folder is what makes exactly one damaged copy the right count
        // below. The folder is created by hand because ofstream does not make directories.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store reads it.
        std::ofstream(file) << text;
        ShownBannerFile store(file);
        EXPECT_TRUE(store.read().empty()) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        const auto copies = damagedCopies(folder);
        ASSERT_EQ(copies.size(), 1u) << text;
        EXPECT_EQ(slurp(copies[0]), text);
        // The same store must still take a write after it has moved a damaged file aside.
        EXPECT_TRUE(store.write({ { "vesk.water.nudge", 9, "b :1.7" } }).ok) << text;
        EXPECT_EQ(store.read().size(), 1u) << text;
    }

    // A damaged file met at take-back: nothing closed, the next write fresh.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(file) << "{";
    run();
    service->takeBackEarlierBanners({});
    scheduler->runDue();
    EXPECT_TRUE(bus->closed.empty());
    EXPECT_EQ(damagedCopies(folder).size(), 1u);
    finish(kRinging, "Tea");
    EXPECT_EQ(kept().size(), 1u);
}
