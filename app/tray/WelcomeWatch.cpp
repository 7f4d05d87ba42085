/*
 * Polls through a single scheduled retry until the status item is anchored, then opens the popover
 * once. watchForWelcome() must come first, as environmentChanged() does nothing before it. A batch
 * that runs out leaves the watch observing, so a later change can start another, until the overall
 * limit ends it for good.
 */
#include "app/tray/WelcomeWatch.h"

#include <algorithm>
#include <cmath>

namespace bexo {

WelcomeWatch::WelcomeWatch(Scheduler& scheduler, Ports ports)
    : scheduler_(scheduler)
    , ports_(std::move(ports))
{
}

WelcomeWatch::~WelcomeWatch() = default;

void WelcomeWatch::watchForWelcome()
{
    if (!wanted()) return;
    observing_ = true;
    beginPoll(firstBatch);
}

void WelcomeWatch::environmentChanged()
{
    if (observing_) beginPoll(retryBatch);
}

void WelcomeWatch::beginPoll(int limit)
{
    if (!wanted()) {
        endWatch();
        return;
    }
    // A pending poll keeps its batch; a second request neither restarts nor extends it.
    if (gaveUp_ || retry_.scheduled()) return;
    if (pollsUsed_ >= pollLimit) {
        gaveUp_ = true;
        endWatch();
        return;
    }
    // The last batch is cut to what is left: with 980 polls used, a retry gets 20 rather than 40.
    pollsRemaining_ = std::min(pollLimit - pollsUsed_, limit);
    schedulePoll(0);
}

void WelcomeWatch::schedulePoll(double delay)
{
    retry_.after(scheduler_, std::max(delay, 0.0), [this] {
        retry_.forget();
        openWhenReady();
    });
}

void WelcomeWatch::openWhenReady()
{
    if (!wanted()) {
        endWatch();
        return;
    }
    if (ports_.anchored()) {
        // Marked and ended before the call, so anything open() triggers already finds the welcome
        // no longer wanted.
        opened_ = true;
        endWatch();
        ports_.open();
        return;
    }
    ++pollsUsed_;
    --pollsRemaining_;
    if (pollsRemaining_ > 0 && pollsUsed_ < pollLimit) {
        schedulePoll(pollSeconds);
        return;
    }
    retry_.cancel();
    if (pollsUsed_ >= pollLimit) {
        gaveUp_ = true;
        endWatch();
    }
}

void WelcomeWatch::endWatch()
{
    retry_.cancel();
    observing_ = false;
}

bool WelcomeWatch::anchoredInBar(const std::optional<ScreenRect>& button,
    const std::optional<ScreenRect>& windowScreen, const std::vector<ScreenRect>& screens)
{
    // Written as negated comparisons so that a NaN size is refused too.
    if (!button || !(button->width > 1) || !(button->height > 1)) return false;
    std::optional<ScreenRect> screen = windowScreen;
    if (!screen) {
        const auto meets = std::find_if(screens.begin(), screens.end(), [&](const ScreenRect& s) {
            return button->minX() < s.maxX() && s.minX() < button->maxX() && button->minY() < s.maxY()
                && s.minY() < button->maxY();
        });
        if (meets == screens.end()) return false;
        screen = *meets;
    }
    return std::abs(button->maxY() - screen->maxY()) < barDepth;
}

} // namespace bexo
