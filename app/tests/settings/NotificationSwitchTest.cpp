/*
 * Drives the notifications switch through a fake service to check what one activation does in each
 * permission status, and which program opens the desktop's notification settings. An allowed
 * status flips the bound setting at once, a denied one changes nothing, and an undecided one sends
 * a request and waits. The fake keeps the answer in pending until answerNow() runs, so a test can
 * look at the state in between, or drop the alive token before the answer comes.
 */
#include <gtest/gtest.h>

#include "app/settings/NotificationSwitch.h"
#include "app/settings/SettingsFrame.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;
using Auth = NotificationAuthorization;

namespace {

// A notification centre whose status a test sets and whose permission
// request answers with a chosen status, as the desktop would.
class FakeNotificationCentre final : public NotificationService {
public:
    void notifyDone(const std::string&, const Uuid&, bool) override { }
    void removeDelivered(const Uuid&) override { }
    void bootstrap(bool) override { }
    void refresh() override { }
    // Answers at once, because the fake's status is current as soon as a test sets it. A caller
    // that waits for the reload is never left hanging.
    void reloadStatus(std::function<void()> done) override
    {
        if (done) done();
    }
    void requestPermission(std::function<void()> done) override
    {
        ++requests;
        // done is copied in because the parameter is gone by the time this runs, while answer is
        // read through this at that moment. The status and the warning are set before done, so the
        // callback already sees the outcome. A second request would replace one still waiting.
        pending = [this, done] {
            setStatus(answer);
            if (answer != Auth::authorized) setWarning("Notifications denied.");
            if (done) done();
        };
    }
    void postBanner(const std::string&, const Uuid&) override { }
    void postWaterNudge(const std::string&, std::function<void(bool, bool)>) override { }
    void clearStale(const std::set<std::string>&) override { }
    void removeLegacyTimerNotes() override { }
    void removeAllNotifications() override { }

    // Sets a status without going through a request, so requests stays at 0 and can prove that
    // nothing was asked.
    void set(Auth status) { setStatus(status); }
    void answerNow()
    {
        // The closure is taken out and pending cleared before the call, so a callback may send a
        // new request without losing it, and a second answerNow() does nothing. The explicit
        // nullptr is needed because a moved-from std::function has no specified content.
        auto run = std::move(pending);
        pending = nullptr;
        if (run) run();
    }

    Auth answer = Auth::authorized;
    int requests = 0;
    std::function<void()> pending;
};

// The order of the members matters: scheduler needs clock, haptics needs scheduler, and binding is
// built over enabled. The haptics lambda captures this, so the rig must not be copied.
struct SwitchRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(0));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    int taps = 0;
    SettingsHaptics haptics { [] { return true; }, scheduler, [this](HapticPattern) { ++taps; } };
    FakeNotificationCentre centre;
    bool enabled = true;
    Binding<bool> binding = Binding<bool>::over(enabled);
    // A token for the page's lifetime. Its number has no meaning; a test ends the page by
    // resetting the pointer.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    void activate() { NotificationSwitch::activate(centre, binding, haptics, alive); }
};

} // namespace

TEST(NotificationSwitchTest, AllowedFlipsTheSettingAndBlockedDoesNothing)
{
    // Each status gets a fresh rig. Two activations take the setting from true to false and back
    // to true, and neither sends a request.
    for (const Auth allowed : { Auth::authorized, Auth::provisional, Auth::ephemeral }) {
        SwitchRig rig;
        rig.centre.set(allowed);
        rig.activate();
        EXPECT_FALSE(rig.enabled);
        rig.activate();
        EXPECT_TRUE(rig.enabled);
        EXPECT_EQ(rig.centre.requests, 0);
        // Time moves on before the taps are counted, so a tap put off through the scheduler is
        // included: two changes, two taps.
        rig.scheduler->advance(0.1);
        EXPECT_EQ(rig.taps, 2);
    }
    // The user has already answered here, so the switch neither asks again nor touches the stored
    // true.
    SwitchRig blocked;
    blocked.centre.set(Auth::denied);
    blocked.activate();
    EXPECT_TRUE(blocked.enabled);
    EXPECT_EQ(blocked.centre.requests, 0);
}

TEST(NotificationSwitchTest, UndecidedAsksAndAnAllowTurnsTheSettingOn)
{
    SwitchRig rig;
    rig.enabled = false;
    rig.activate();
    EXPECT_EQ(rig.centre.requests, 1);
    // The request alone must not move the setting; it turns on only when the answer arrives.
    EXPECT_FALSE(rig.enabled);
    rig.centre.answerNow();
    EXPECT_TRUE(rig.enabled);
    EXPECT_EQ(rig.centre.warning(), std::nullopt);
}

TEST(NotificationSwitchTest, UndecidedAndRefusedKeepsTheStoredValueAndWarns)
{
    SwitchRig rig;
    rig.enabled = true;
    rig.centre.answer = Auth::denied;
    rig.activate();
    rig.centre.answerNow();
    // A refusal does not write false into the setting. It is recorded in the service's status and
    // warning instead.
    EXPECT_TRUE(rig.enabled);
    EXPECT_TRUE(rig.centre.warning().has_value());
    EXPECT_EQ(rig.centre.status(), Auth::denied);

    // An answer after the page went away changes nothing.
    SwitchRig gone;
    // It starts at false and the fake would answer authorized, so with the page still there this
    // would end as true, as in the test above. That makes the false below meaningful.
    gone.enabled = false;
    gone.activate();
    gone.alive.reset();
    gone.centre.answerNow();
    EXPECT_FALSE(gone.enabled);
}

TEST(NotificationSwitchTest, SettingsProgramForTheCurrentDesktop)
{
    const auto everything = [](const std::string&) { return true; };
    // The whole name is compared, so "systemsettings" is refused and the lookup has to move on to
    // the next KDE candidate.
    const auto onlyKde5 = [](const std::string& program) { return program == "systemsettings5"; };
    const auto nothing = [](const std::string&) { return false; };
    struct Case {
        std::string desktop;
        std::function<bool(const std::string&)> installed;
        std::optional<ProgramCommand> command;
    };
    // The predicate is stored as a std::function so that lambdas of different types fit one table.
    // No command is expected in three situations: nothing installed, no desktop name, and a name
    // the table does not hold.
    const Case cases[] = {
        { "GNOME", everything, ProgramCommand { "gnome-control-center", { "notifications" } } },
        { "ubuntu:GNOME", everything, ProgramCommand { "gnome-control-center", { "notifications" } } },
        { "KDE", everything, ProgramCommand { "systemsettings", { "kcm_notifications" } } },
        { "KDE", onlyKde5, ProgramCommand { "systemsettings5", { "kcm_notifications" } } },
        { "XFCE", everything, ProgramCommand { "xfce4-notifyd-config", {} } },
        { "GNOME", nothing, std::nullopt },
        { "", everything, std::nullopt },
        { "sway", everything, std::nullopt },
        // A desktop name is never taken as a program or an argument.
        { "GNOME; rm -rf ~", everything, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationSwitch::settingsCommand(c.desktop, c.installed), c.command) << c.desktop;
}
