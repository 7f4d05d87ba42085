/*
 * Covers how a device describes itself to the push service and when it registers. PushIdentity
 * turns raw values into text fields, PushSession passes them to a transport once per new activity
 * token, and PushWake forwards wake-ups and tokens to hooks held in static members. A recording
 * transport stands in for the real one.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/PushIdentity.h"
#include "core/devices/livesync/PushSession.h"

using namespace bexo;

namespace {

// Keeps the fields of each registration in call order, so a test can count the calls and read what
// was sent.
class RecordingPushTransport final : public PushTransport {
public:
    void registerDevice(const PushFields& fields) override { registered.push_back(fields); }
    bool available() const override { return true; }
    std::vector<PushFields> registered;
};

} // namespace

TEST(PushIdentity, GroupAndHexText)
{
    EXPECT_EQ(PushIdentity::groupID(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // 0x0a must become "0a": dropping the leading zero would make byte boundaries ambiguous.
    EXPECT_EQ(PushIdentity::hex({ 0x0a, 0xff }), "0aff");
    const std::string cycle = PushIdentity::hourCycle();
    EXPECT_TRUE(cycle == "12" || cycle == "24");
}

TEST(PushIdentity, RegistrationFields)
{
    const auto fields = PushIdentity::registerFields("user", "DEV", { 0x01 }, std::nullopt, "linux", "es_ES", "Europe/Madrid", "24");
    EXPECT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields.at("apsEnv"), "sandbox");
    EXPECT_EQ(fields.at("apnsToken"), "01");
    EXPECT_EQ(fields.at("locale"), "es");
    EXPECT_EQ(fields.at("timeZone"), "Europe/Madrid");
    EXPECT_EQ(fields.at("hourCycle"), "24");
    EXPECT_EQ(fields.at("groupId"), PushIdentity::groupID("user"));
    EXPECT_FALSE(fields.count("laToken"));
    // Nine is the eight fields above plus laToken, which is left out when no activity token is
    // given.
    EXPECT_EQ(PushIdentity::registerFields("u", "D", {}, std::vector<std::uint8_t> { 0xab }, "p", "es-MX").size(), 9u);
    EXPECT_EQ(PushIdentity::registerFields("u", "D", {}, std::nullopt, "p", "es-MX").at("locale"), "es");
    // A language outside the supported ones, like an empty locale, falls back to "en".
    EXPECT_EQ(PushIdentity::registerFields("u", "D", {}, std::nullopt, "p", "fr").at("locale"), "en");
    EXPECT_EQ(PushIdentity::registerFields("u", "D", {}, std::nullopt, "p", "").at("locale"), "en");
}

TEST(PushSession, RegistersEachNewTokenOnce)
{
    RecordingPushTransport transport;
    PushSession session(transport);
    session.liveActivityToken({ 1, 2 }, "DEV", "user", { 9 }, "linux");
    session.liveActivityToken({ 1, 2 }, "DEV", "user", { 9 }, "linux");
    ASSERT_EQ(transport.registered.size(), 1u);
    EXPECT_EQ(transport.registered[0].at("laToken"), "0102");
    // Ending the activity makes the session forget its token, so the same bytes register again.
    session.activityEnded("DEV");
    session.liveActivityToken({ 1, 2 }, "DEV", "user", { 9 }, "linux");
    EXPECT_EQ(transport.registered.size(), 2u);
    EXPECT_FALSE(UnavailablePushTransport().available());
}

TEST(PushWake, HooksRunOnlyWhenSet)
{
    PushWake::fire(); // nothing set: nothing happens
    int fetched = 0;
    std::vector<std::uint8_t> token;
    PushWake::onFetch = [&] { ++fetched; };
    PushWake::onActivityToken = [&](const std::vector<std::uint8_t>& t) { token = t; };
    PushWake::fire();
    PushWake::noteActivityToken({ 7 });
    PushWake::noteActivityEnded();
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(token, std::vector<std::uint8_t> { 7 });
    // The hooks are static and capture locals by reference; left set, they would dangle once this
    // test returns.
    PushWake::onFetch = nullptr;
    PushWake::onActivityToken = nullptr;
}
