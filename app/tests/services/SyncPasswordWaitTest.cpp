/*
 * Checks how SyncPasswordWait deals with a keyring that answers late, badly or not at all.
 * SilentKeyring keeps the callback of each read, so a test chooses when and which read answers,
 * and a manual scheduler moves time past the answer limit and the retry pauses. Passwords, reports
 * of silence and log messages are collected in lists, so their order and number can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/services/SyncPasswordWait.h"
#include "core/foundation/Log.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

using Answer = SyncPasswordWait::Answer;
using Kind = SyncPasswordWait::Kind;

// A keyring whose reads the test answers, late or never.
struct SilentKeyring {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::vector<std::function<void(Answer)>> reads;
    // One entry for each time the wait lets sync start; an empty optional means starting without a
    // password.
    std::vector<std::optional<std::string>> ready;
    std::vector<bool> silences;
    std::vector<std::string> logged;
    std::function<void(LogLevel, std::string_view, std::string_view)> oldSink;
    std::shared_ptr<SyncPasswordWait> wait;

    SilentKeyring()
    {
        // Set before the wait starts, so that anything logged from its first moment is caught.
        oldSink = Log::setSink(
            [this](LogLevel, std::string_view, std::string_view message) { logged.emplace_back(message); });
        wait = SyncPasswordWait::start([this](std::function<void(Answer)> answer) { reads.push_back(answer); },
            scheduler,
            { [this](std::optional<std::string> password) { ready.push_back(password); },
                [this](bool silent) { silences.push_back(silent); } });
    }
    // The sink above captures this object, so it must be gone before the object is.
    ~SilentKeyring() { Log::setSink(std::move(oldSink)); }
};

} // namespace

TEST(SyncPasswordWait, AKeyringThatDoesNotAnswerIsToldWithinSecondsAndAskedAgainLater)
{
    SilentKeyring k;
    ASSERT_EQ(k.reads.size(), 1u);
    k.scheduler->advance(SyncPasswordWait::kAnswerSeconds - 0.1);
    EXPECT_TRUE(k.silences.empty());
    // Steps from 0.1 before the limit to 0.1 after it.
    k.scheduler->advance(0.2);
    EXPECT_EQ(k.silences, std::vector<bool> { true }) << "told after a few seconds, not the bus's 25";
    EXPECT_FALSE(k.logged.empty());
    EXPECT_TRUE(k.ready.empty()) << "sync does not start without the password";

    k.scheduler->advance(SyncPasswordWait::kFirstRetrySeconds);
    ASSERT_EQ(k.reads.size(), 2u) << "asked again";
    // Long enough for the second read's answer limit and then a pause twice the first one, which
    // brings the third read.
    k.scheduler->advance(SyncPasswordWait::kAnswerSeconds + 2 * SyncPasswordWait::kFirstRetrySeconds);
    EXPECT_EQ(k.reads.size(), 3u) << "the pause grows";

    // The first read answers at last: it decides, the later ones are ignored.
    k.reads[0]({ Kind::found, "s3cret", "" });
    EXPECT_EQ(k.ready, (std::vector<std::optional<std::string>> { std::string("s3cret") }));
    EXPECT_EQ(k.silences, (std::vector<bool> { true, false }));
    k.reads[2]({ Kind::found, "other", "" });
    // A long stretch with no fourth read: the answer has ended the retries too.
    k.scheduler->advance(1000);
    EXPECT_EQ(k.ready.size(), 1u);
    EXPECT_EQ(k.reads.size(), 3u);
    EXPECT_FALSE(k.wait->waiting());
}

TEST(SyncPasswordWait, AnAnswerInTimeWithoutAPasswordStartsWithoutOneALateFailureWaitsForTheRetry)
{
    // Each kind gets its own keyring, because one answer in time settles a wait.
    for (Kind kind : { Kind::none, Kind::failed }) {
        SilentKeyring k;
        // In time, even a failure is an answer: sync starts without a password and no silence is
        // reported.
        k.reads[0]({ kind, "", "no secret service" });
        EXPECT_EQ(k.ready, (std::vector<std::optional<std::string>> { std::nullopt }));
        EXPECT_TRUE(k.silences.empty());
    }
    // The bus gives up on a silent keyring long after we did.
    SilentKeyring k;
    k.scheduler->advance(SyncPasswordWait::kAnswerSeconds + 1);
    // The same failure after the limit settles nothing. Sync stays held and the planned retry
    // still runs, so a keyring that wakes up later can supply the password.
    k.reads[0]({ Kind::failed, "", "timed out" });
    EXPECT_TRUE(k.ready.empty());
    k.scheduler->advance(SyncPasswordWait::kFirstRetrySeconds);
    ASSERT_EQ(k.reads.size(), 2u);
    k.reads[1]({ Kind::found, "pw", "" });
    EXPECT_EQ(k.ready, (std::vector<std::optional<std::string>> { std::string("pw") }));
    EXPECT_EQ(k.silences, (std::vector<bool> { true, false }));
}
