#pragma once
// The app's presence at the top of the screen: it tells a click from a
// pull, tracks a press until its release (a pointer sampler at 60 a second
// plus the item's own mouse events), runs the rope pull against the model
// and the rope overlay, opens the popover, and lets the smile spring back
// after a pull. It also owns the button's drawing decisions
// (`TrayIcon`). The tray icon, the status chip and the popover window
// belong to the shell, behind `Ports`. Main queue only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/model/EndPullResult.h"
#include "app/model/FinishSurfaces.h"
#include "app/reminders/BreakScreenContent.h"
#include "app/tray/ScreenGeometry.h"
#include "app/tray/TrayIcon.h"
#include "app/tray/WelcomeWatch.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"
#include "platform/Scheduler.h"

namespace bexo {

class AppNotificationCenter;
class Timer;
class BreakScreenController;
class BreakScreenPanels;
class FieldDictationSession;
class HotkeyController;
class RopeOverlayController;
class PillController;
class TimerModel;

// The item is also the model's break screen and its way to time's up in
// the notch (FinishSurfaces), which the shell hands the model.
class StatusItemController final : public FinishSurfaces {
public:
    // More than this many points from the press is a pull.
    static constexpr double pullThreshold = 8;
    static constexpr double sampleSeconds = 1.0 / 60;
    static constexpr double settleSeconds = 0.05;
    static constexpr double settleStep = 0.12;
    // A press this close to the last one is the same press.
    static constexpr double duplicateWindow = 0.05;
    // A new press this soon is ignored while the popover shows or a press is tracked.
    static constexpr double repressWindow = 0.3;
    // A tracked press never seen held ends after this long without events.
    static constexpr double unseenPressTimeout = 0.15;

    // What the shell does for the status item. Points are in desktop space.
    struct Ports {
        // Whether there is a status item at all (tray icon or chip).
        std::function<bool()> hasButton;
        // The item's rectangle on screen; none when it has no place.
        std::function<std::optional<ScreenRect>()> buttonFrame;
        std::function<ScreenPoint()> pointer;
        std::function<bool()> leftButtonHeld;
        std::function<bool()> reduceMotion;
        // Escape reaches the controller while a press is tracked (the shell
        // takes the keyboard for that time).
        std::function<void(bool tracking)> trackKeyboard;
        // The popover.
        std::function<void()> showMenu;
        std::function<void(double seconds)> showConfirm;
        std::function<void()> hidePopover;
        std::function<bool()> popoverVisible;
        std::function<bool()> popoverInMenu;
        // The item is on show in the bar, for the welcome's own opening;
        // none: never (the welcome then waits for the user's click).
        std::function<bool()> welcomeAnchored;
        // The desktop's panels of the Pomodoro break screen; none: no
        // break screen (tests of the pull).
        std::shared_ptr<BreakScreenPanels> breakScreenPanels;

        // What the item hands on to the other panels and services; each may
        // be none (tests of the pull).
        // The floating pill, whose time opens the popover.
        PillController* pill = nullptr;
        // The global hot keys; registered here once their actions are set.
        std::shared_ptr<HotkeyController> hotkeys;
        // Brings the popover back in menu mode, on the page it showed.
        std::function<void()> revealMenu;
        // Asks the desktop to bring the app's windows forward.
        std::function<void()> activate;
        // The journal's reflection card under the notch decides again.
        std::function<void()> refreshJournalNotch;
        // Shows time's up in the notch; whether it did.
        std::function<bool(const Uuid&)> presentTimesUp;
        // The in-app notices the item observes and posts.
        std::shared_ptr<AppNotificationCenter> notices;
        // The dictation service; none: no dictation.
        std::function<std::shared_ptr<FieldDictationSession>()> dictation;
    };

    enum class Click { left, right, controlLeft };

    StatusItemController(TimerModel& model, RopeOverlayController& overlay, Ports ports, TrayIcon::Surface drawing);
    ~StatusItemController() override;
    StatusItemController(const StatusItemController&) = delete;
    StatusItemController& operator=(const StatusItemController&) = delete;

    // The item's action (a tray activation or a click the shell could not
    // track). `timestamp` is the event's time in seconds, none without one.
    void handleClick(Click click, std::optional<double> timestamp);
    // The tray icon's activation: the tray tells only that it was clicked,
    // after the release, so it opens or closes the menu.
    void trayActivated();
    // A left press on the item seen as it happens (the chip's press).
    void pressOnItem(double timestamp);
    // Mouse events of the item during a press: a drag and the release.
    void itemDragged();
    void itemReleased();
    // An Escape key press while a press is tracked.
    void escapePressed();

    void showPopover();
    void settleBar();
    void endPullTracking();

    // The open-popover hot key: closes the popover showing its menu, else
    // opens the menu.
    void toggleFromHotkey();
    // The dictate hot key: starts or stops dictation into the popover.
    void dictateFromHotkey();
    // Dictation asks for the popover back.
    void reopenForDictation();
    // The user went on from the break screen of that timer.
    void continueFromBreakScreen(const Uuid& id);
    // The model offers a finished timer to the notch; true when it took it
    // (the break screen then goes).
    bool showTimesUpInNotch(const Uuid& id) override;
    // The model's hand-off at the end of a Pomodoro phase.
    void showBreakScreen(const Uuid& id, PomodoroPhase endedPhase) override;
    bool breakScreenVisible() const override;
    // Closes the break screen once its timer moved on; run on every redraw.
    void followBreakScreen();

    // The phase the break screen announces after `ended`: work after a
    // break; after work a short break while the timer's round is below its
    // own rounds per set (the rounds its run started with), else the long
    // break.
    static PomodoroPhase screenPhase(PomodoroPhase ended, const Timer& timer);
    // What the break screen shows for the phase (the line and remark of
    // the model, the coral accent and ink whatever the chosen accent); a
    // break also shows what is left of `timer` and offers "+5 min".
    static BreakScreenContent breakContent(
        TimerModel& model, PomodoroPhase screenPhase, const Timer* timer = nullptr);

    // The app became active or the screens changed: the welcome looks again.
    void welcomeEnvironmentChanged() { welcome_.environmentChanged(); }
    const WelcomeWatch& welcome() const { return welcome_; }

    // The Pomodoro break screen on every display; none without its panels.
    BreakScreenController* breakScreen() const { return breakScreen_.get(); }
    TrayIcon& button() { return button_; }
    const TrayIcon& button() const { return button_; }
    bool pullGestureOpen() const { return gesture_ != nullptr; }
    bool pulling() const { return button_.pulling; }
    double barSag() const { return button_.barSag; }
    bool settling() const { return settleTimer_.scheduled(); }
    bool sampling() const { return pullSample_.scheduled(); }

private:
    struct Gesture;

    void trackPull(std::optional<double> timestamp, bool live);
    void openGesture(std::optional<double> timestamp, const ScreenRect& pressRect);
    void sampleStep(Gesture& gesture);
    void releaseStep(Gesture& gesture);
    void samplerTick();
    bool pullAllowed() const;
    WelcomeWatch::Ports welcomePorts();
    void toggleMenu();
    void closeMenu();
    void installHandOffs();
    void installBreakScreenActions();
    static TrayIcon::Surface withFollowUp(TrayIcon::Surface drawing, StatusItemController* item);

    TimerModel& model_;
    RopeOverlayController& overlay_;
    Ports ports_;
    TrayIcon button_;
    std::shared_ptr<Gesture> gesture_;
    double pullEventTime_ = -1;
    bool sawLeftButtonDown_ = false;
    bool loggedLocalDrag_ = false;
    bool loggedLocalUp_ = false;
    ScheduledWork pullSample_;
    ScheduledWork settleTimer_;
    WelcomeWatch welcome_;
    ScheduledWork welcomeStart_;
    std::unique_ptr<BreakScreenController> breakScreen_;
    std::vector<Subscription> notices_;
};

} // namespace bexo
