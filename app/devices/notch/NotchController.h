#pragma once
// Shows the running timer beside the camera housing: decides from the
// model what the notch shows (nothing, the ears, or a card below the
// housing), drives the shape through its timed transitions via
// `NotchMotion`, keeps why a card is open, and watches the pointer while
// the notch shows (a dwell on the ears opens a hover card, a click pins
// it, time's up drops the card open and closes it after 5 s). The panel and
// its card content are behind `NotchPanelHost`; every delay goes through
// the model's scheduler and holds the controller weakly. Main queue only.
//
//   NotchController.cpp              construction, refresh, time's up, cards
//   NotchControllerTransitions.cpp   the visual state machine and its motion
//   NotchControllerPointer.cpp       monitors, the pointer poll and the dwell

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/devices/notch/NotchGeometry.h"
#include "app/devices/notch/NotchMotion.h"
#include "app/devices/notch/NotchPanelHost.h"
#include "app/devices/notch/NotchScreen.h"
#include "app/devices/notch/PointerWatch.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/timer/Timer.h"
#include "platform/Scheduler.h"

namespace bexo {

class TimerModel;

class NotchController {
public:
    enum class Visual { hidden, hiding, ears, open };
    enum class CardMode { hidden, hover, pinned, timesUp };

    static constexpr double cardWidth = 360;
    static constexpr double timesUpCloseSeconds = 5;
    static constexpr double pointerPollSeconds = 1.0 / 30;
    static constexpr double earDwellSeconds = 0.15;
    static constexpr double hoverLeaveSeconds = 0.4;

    using PanelFactory = std::function<std::unique_ptr<NotchPanelHost>(NotchController&)>;

    struct Services {
        std::shared_ptr<NotchScreen> screen;
        // Makes the panel the first time the notch has something to show.
        PanelFactory makePanel;
        std::shared_ptr<PointerService> pointer;
        std::shared_ptr<PointerMonitors> monitors;
        std::function<bool()> reduceMotion = [] { return false; };
    };

    NotchController(TimerModel& model, Services services);
    ~NotchController();
    NotchController(const NotchController&) = delete;
    NotchController& operator=(const NotchController&) = delete;

    // Offers a finished timer to the notch; true when its time's-up card
    // now shows.
    bool presentTimesUp(const Uuid& slotID);
    // Decides what the notch shows; runs after every model change (one
    // queue turn later) and every screen change.
    void refresh();

    // The ringing timers this controller presented, Pomodoros first.
    std::vector<std::shared_ptr<Timer>> alarmSlots() const;
    // The running or paused timer the ears show (none when nothing is live).
    std::shared_ptr<Timer> liveTimer() const;

    TimerModel& model() const { return model_; }
    NotchMotion& motion() { return motion_; }
    const NotchMotion& motion() const { return motion_; }
    Visual visual() const { return visual_; }
    CardMode mode() const { return mode_; }
    const std::optional<Uuid>& shownSlotID() const { return shownSlotID_; }
    bool showingDone() const { return showingDone_; }
    bool cardClosing() const { return cardClosing_; }
    const std::set<Uuid>& notchAlarms() const { return notchAlarms_; }
    const std::optional<NotchGeometry>& geometry() const { return geometry_; }
    int motionGeneration() const { return motionGeneration_; }
    // The panel; none until the notch first had something to show.
    NotchPanelHost* panel() const { return panel_.get(); }

    // What is watched right now.
    bool watchingClicks() const { return clickWatch_.active(); }
    bool watchingHover() const { return hoverWatch_.active(); }
    bool watchingPointerMoves() const { return moveWatch_.active(); }
    bool polling() const { return pointerTimer_.scheduled(); }
    bool dwellPending() const { return hoverDwell_.scheduled(); }

private:
    // Cards and refresh (NotchController.cpp).
    bool hiddenByCompanion(const Timer& timer) const;
    bool timesUpContentUp() const;
    void hideBecauseUnavailable();
    void closeCard();
    void showDoneCard(const NotchGeometry& g);
    void armDoneClose();
    void ensureWindow(const NotchGeometry& g, const Uuid& slotID, bool done);
    void updateCard(const Uuid& slotID, bool done);
    void followBodyHeight();
    bool panelVisible() const { return panel_ && panel_->visible(); }
    double openBodyHeight() const;

    // The visual state machine (NotchControllerTransitions.cpp).
    void transition(Visual target, std::optional<Uuid> slotID, bool done);
    void showPanel();
    NotchOutline tuckedOutline(const NotchGeometry& g) const;
    NotchOutline earsOutline(const NotchGeometry& g) const;
    NotchOutline openOutline() const;
    MotionCurve curve(MotionCurve wanted) const;
    void fadeInShell();
    void widenToEars(const NotchGeometry& g, int generation);
    void growOpen(const NotchGeometry& g, int generation);
    void shrinkIntoNotch(const NotchGeometry& g, int generation);
    void fadeCardThenShrink(NotchOutline outline, int generation, std::function<void()> then);
    void finishHide();
    // Runs `work` `seconds` from now while this controller lives.
    void later(double seconds, std::function<void()> work);

    // The pointer (NotchControllerPointer.cpp).
    void syncMonitors();
    void installMonitors();
    void installPointerWatch();
    void installHoverMonitors();
    void removeHoverMonitors();
    void updatePointerPolling();
    void startPointerTimer();
    void stopPointerTimerIfAway();
    void stopPolling();
    void notePointer(bool click);
    bool pointerIsNear() const;
    bool openShapeContains(ScreenPoint p) const;
    void noteEarHover();
    void finishEarHover();
    void beginHoverOpen();
    bool earHoverAllowed() const;

    TimerModel& model_;
    Services services_;
    Scheduler& scheduler_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    NotchMotion motion_;
    Subscription modelWatch_;
    Subscription screenWatch_;
    ScheduledWork pendingRefresh_;

    Subscription clickWatch_;
    Subscription moveWatch_;
    Subscription hoverWatch_;
    ScheduledWork pointerTimer_;
    ScheduledWork hoverDwell_;
    ScheduledWork doneClose_;

    bool cardClosing_ = false;
    std::optional<NotchGeometry> geometry_;
    CardMode mode_ = CardMode::hidden;
    Visual visual_ = Visual::hidden;
    std::optional<Uuid> shownSlotID_;
    bool showingDone_ = false;
    std::set<Uuid> notchAlarms_;
    std::optional<Instant> insideSince_;
    std::optional<Instant> outsideSince_;
    int motionGeneration_ = 0;
    std::unique_ptr<NotchPanelHost> panel_;
};

} // namespace bexo
