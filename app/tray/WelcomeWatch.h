#pragma once
// Opens the popover by itself on a launch that offers the welcome, once the
// status item sits where the user will see it. It polls every 0.05 s in
// batches: 600 polls at first, 40 more on each activation of the app or
// change of the screens while no poll is pending, and none after 1000 in
// all. Main queue only.

#include <functional>
#include <optional>
#include <vector>

#include "app/tray/ScreenGeometry.h"
#include "platform/Scheduler.h"

namespace bexo {

class WelcomeWatch {
public:
    static constexpr double pollSeconds = 0.05;
    static constexpr int firstBatch = 600;
    static constexpr int retryBatch = 40;
    static constexpr int pollLimit = 1000;
    // A button whose top lies this close to its screen's top is in the bar.
    static constexpr double barDepth = 64;

    struct Ports {
        // The model offers the welcome in this run and it was not seen yet.
        std::function<bool()> welcomeWanted;
        // The status item is on show where it belongs.
        std::function<bool()> anchored;
        // Opens the popover for the welcome.
        std::function<void()> open;
    };

    WelcomeWatch(Scheduler& scheduler, Ports ports);
    ~WelcomeWatch();
    WelcomeWatch(const WelcomeWatch&) = delete;
    WelcomeWatch& operator=(const WelcomeWatch&) = delete;

    void watchForWelcome();
    // The app became active or the screens changed.
    void environmentChanged();
    void beginPoll(int limit);
    void openWhenReady();
    void endWatch();

    bool opened() const { return opened_; }
    bool gaveUp() const { return gaveUp_; }
    bool pollPending() const { return retry_.scheduled(); }
    bool observing() const { return observing_; }
    int pollsUsed() const { return pollsUsed_; }

    // A button rectangle (desktop space, y up) anchored in the bar: larger
    // than a point both ways, on the screen given (or the first screen it
    // meets), its top within `barDepth` of that screen's top.
    static bool anchoredInBar(const std::optional<ScreenRect>& button, const std::optional<ScreenRect>& windowScreen,
        const std::vector<ScreenRect>& screens);

private:
    bool wanted() const { return !opened_ && ports_.welcomeWanted(); }
    void schedulePoll(double delay);

    Scheduler& scheduler_;
    Ports ports_;
    ScheduledWork retry_;
    bool opened_ = false;
    bool gaveUp_ = false;
    bool observing_ = false;
    int pollsRemaining_ = 0;
    int pollsUsed_ = 0;
};

} // namespace bexo
