#pragma once
// The floating pill: decides when it shows (the floating-pill setting, or
// the pill-on-notch setting while the notch display is in use; never for a
// run the user hid until it ends or another run appears; never for a timer
// the phone's Live Activity shows), where it goes (its remembered origin,
// else under the top of the screen), follows its drag, and fades it while
// the pointer rests on it. The window tells when the pointer comes over it
// and leaves; only while it is over the pill is the pointer looked at
// every 0.12 s (for a press), so a pill nobody points at costs nothing. The
// window is behind `PillPanel`; every delay goes through the model's
// scheduler. Main queue only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchScreen.h"
#include "app/devices/notch/PointerWatch.h"
#include "app/pill/PillPanel.h"
#include "app/pill/PillPlacement.h"
#include "app/pill/PillState.h"
#include "core/foundation/Signal.h"
#include "platform/Scheduler.h"

namespace bexo {

class PillController {
public:
    static constexpr double pointerSeconds = 0.12;
    static constexpr double fadeSeconds = 0.2;
    static constexpr std::string_view originKey = "vesk.pill.origin";

    using PanelFactory = std::function<std::unique_ptr<PillPanel>(PillController&)>;

    struct Services {
        // The screens, primary first; its change signal re-decides.
        std::shared_ptr<ScreenInfoSource> screens;
        // Makes the window on the first show.
        PanelFactory makePanel;
        std::shared_ptr<PointerService> pointer;
        std::function<bool()> primaryButtonDown = [] { return false; };
        // Linux desktops offer no such setting.
        std::function<bool()> reduceTransparency = [] { return false; };
        std::function<bool()> reduceMotion = [] { return false; };
        // The desktop shows its banners at the top centre (GNOME Shell):
        // the pill keeps beside their place.
        bool bannersAtTopCentre = false;
    };

    PillController(TimerModel& model, Services services);
    ~PillController();
    PillController(const PillController&) = delete;
    PillController& operator=(const PillController&) = delete;

    // Opens the popover; set by the owner. The pill's time calls it.
    std::function<void()> onOpen;

    // Re-decides visibility; after every model change (one queue turn
    // later), every screen change and once after construction.
    void refresh();
    void hide();
    // While the popover is open (its frame), the pill keeps out of it: a
    // pill that would overlap it hides, and comes back once it closes
    // (none) — a window kept above every other must not cover its rows.
    void keepClearOf(std::optional<ScreenRect> frame);
    // The hide button: a ringing pill's time's up is dismissed; otherwise
    // the pill stays away for this run.
    void hideForThisRun();
    // The view's drag: each move with false, its end with true.
    void drag(bool ended);
    // One tick of the pointer watch.
    void watchPointer();
    // The window's word that the pointer came over it or left it.
    void pointerCrossed(bool inside);
    ScreenPoint restoredOrigin() const;
    // Puts the panel at the restored origin without storing it.
    void place();

    TimerModel& model() const { return model_; }
    PillState& state() { return state_; }
    // None until the pill first showed.
    PillPanel* panel() const { return panel_.get(); }
    bool watchingPointer() const { return pointerTimer_.scheduled(); }
    const std::optional<std::string>& hiddenRun() const { return hiddenRun_; }
    const std::optional<PillPlacement::DragStart>& dragStart() const { return dragStart_; }

private:
    bool wanted() const;
    bool shownByCompanion(const Timer& timer) const;
    PillPanel& makePanel();
    void startPointerWatch();
    void noteMoved();
    void storeOrigin();

    TimerModel& model_;
    Services services_;
    PillState state_;
    std::unique_ptr<PillPanel> panel_;
    Subscription modelWatch_;
    Subscription screenWatch_;
    Subscription moveWatch_;
    Subscription crossWatch_;
    ScheduledWork pendingRefresh_;
    ScheduledWork pointerTimer_;
    std::optional<std::string> hiddenRun_;
    std::optional<PillPlacement::DragStart> dragStart_;
    // Moves during a drag are stored once, when it ends.
    bool originPending_ = false;
    bool placing_ = false;
    // Where the app last put the pill: the window system reports that move
    // later, and it is no place the user chose.
    std::optional<ScreenPoint> placed_;
    std::optional<ScreenRect> clearOf_;
};

} // namespace bexo
