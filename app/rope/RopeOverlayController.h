#pragma once
// Shows the rope while the status item is pulled: places the overlay over
// the visible frame of the item's screen, turns each pointer sample into a
// length for the model, ticks once per whole second of the shown length,
// and lets the rope spring back for a second after the pull. The window and
// its drawing belong to the shell, behind `Surface`. Main queue only.

#include <functional>
#include <memory>
#include <optional>

#include "app/rope/OverlaySession.h"
#include "app/rope/PullSecondTracker.h"
#include "app/tray/ScreenGeometry.h"
#include "platform/Scheduler.h"

namespace bexo {

class TimerModel;

class RopeOverlayController {
public:
    // The rope stays drawn this long after the pull ends.
    static constexpr double releaseTail = 1.0;

    // What the shell does for the overlay. Points are in desktop space.
    struct Surface {
        // The visible frame of the screen that shows the status item (of the
        // primary screen when the item has no place); none without a screen.
        std::function<std::optional<ScreenRect>(const std::optional<ScreenRect>& item)> visibleFrame;
        std::function<ScreenPoint()> pointer;
        std::function<bool()> reduceMotion;
        // Shows the overlay over `frame`, above everything, or moves it there.
        std::function<void(const ScreenRect& frame)> orderFront;
        std::function<void()> orderOut;
        // Loads the tick sound the first time only.
        std::function<void()> prepareTick;
        // Plays the tick from its start, cutting off one still sounding.
        std::function<void()> playTick;
        // A light bump; nothing on desktops without haptics.
        std::function<void()> playHaptic;
    };

    RopeOverlayController(std::shared_ptr<OverlaySession> session, TimerModel& model, Surface surface);
    ~RopeOverlayController();
    RopeOverlayController(const RopeOverlayController&) = delete;
    RopeOverlayController& operator=(const RopeOverlayController&) = delete;

    // `item` is the status item's rectangle, none when it has no place.
    void show(const std::optional<ScreenRect>& item);
    void update(ScreenPoint mouseScreen);
    void hide();

    OverlaySession& session() const { return *session_; }
    const std::shared_ptr<OverlaySession>& sharedSession() const { return session_; }
    // The overlay's frame since the first pull; none before it.
    const std::optional<ScreenRect>& panelFrame() const { return panel_; }
    const PullSecondTracker& pullTracker() const { return pullTracker_; }
    int hideGeneration() const { return hideGeneration_; }

private:
    std::shared_ptr<OverlaySession> session_;
    TimerModel& model_;
    Surface surface_;
    std::optional<ScreenRect> panel_;
    PullSecondTracker pullTracker_;
    int hideGeneration_ = 0;
    ScheduledWork delayedHide_;
};

} // namespace bexo
