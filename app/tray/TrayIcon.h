#pragma once
// What the status item shows and says, decided on every change: the smile
// (sagging while pulled), the ring that empties with the focused timer, the
// clock text, the keep-awake dot, the tint, the tooltip, and when to redraw
// next. It draws nothing itself: the shell turns each drawing into one image
// for the tray icon and the status chip. Main queue only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/design/Accent.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/timer/TimerPhase.h"
#include "platform/Scheduler.h"

namespace bexo {

class Timer;
class TimerModel;

// The arguments of one status image.
struct TrayIconImage {
    enum class Kind { mark, clock };
    Kind kind = Kind::mark;
    // The mark: smile at morph 0, ring of `progress` at morph 1.
    double sag = 0;
    double morph = 0;
    double progress = 1;
    // The clock: the remaining time as text.
    std::string clockText;
    bool awake = false;
    std::uint32_t tint = 0; // 0xRRGGBB

    bool operator==(const TrayIconImage&) const = default;
    // Whether the two draw the same picture at `pixelsPerPoint`: equal in
    // all but the ring's progress, whose moving tip lies less than half a
    // pixel from where it was. A one-hour ring moves a pixel a minute; a
    // tray gets a new icon only then.
    bool looksLike(const TrayIconImage& other, double pixelsPerPoint) const;
};

struct TrayIconDrawing {
    TrayIconImage image;
    // Also the accessible title.
    std::string toolTip;

    bool operator==(const TrayIconDrawing&) const = default;
};

class TrayIcon {
public:
    // How long the smile takes to turn into the ring and back.
    static constexpr double morphSeconds = 0.42;
    static constexpr double pulseSeconds = 1.0 / 30;
    // A sag at or below this counts as flat.
    static constexpr double flatSag = 0.02;
    static constexpr double imageSide = 22;

    // What the shell tells about the screen it draws on.
    struct Surface {
        // Whether the bar the image sits on is dark.
        std::function<bool()> barIsDark;
        // While true (the popover is open or the item is pressed) the last
        // measured darkness is kept.
        std::function<bool()> keepsLastDarkness;
        std::function<bool()> reduceMotion;
        // Runs at each redraw before anything is compared (the rope's accent,
        // the break screen's follow-up).
        std::function<void()> followUp;
        // Without one, redraws do nothing.
        std::function<void(const TrayIconDrawing&)> draw;
    };

    TrayIcon(TimerModel& model, Surface surface);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Redraws after every change of the model, one main-queue turn later.
    void subscribe();

    void refreshButton();
    void startPulseIfNeeded();
    void armSecondTimer();
    // Seconds until the displayed second of the focused timer changes.
    double nextClockDelay() const;
    double traySeconds() const;
    // The whole second the bar shows, as the mark holds it.
    long long shownSecond() const;
    // The key of what a redraw would show; equal keys skip the redraw.
    std::string trayMark() const;
    Accent iconAccent() const;
    void updateTrayDark();

    // Set by the pull gesture.
    bool pulling = false;
    double barSag = 0;

    // The state of the last redraws.
    std::optional<std::string> lastMark;
    std::optional<Instant> introStarted;
    std::optional<Instant> outroStarted;
    double outroFrom = 1;
    double outroProgress = 1;
    double displayedMorph = 0;
    TimerPhase lastPhase = TimerPhase::idle;
    bool lastCountdown = false;
    bool trayDark = false;
    bool trayDarkKnown = false;

    bool pulseRunning() const { return pulseTimer_.scheduled(); }
    bool secondTimerArmed() const { return secondTimer_.scheduled(); }
    const std::optional<TrayIconDrawing>& lastDrawing() const { return lastDrawing_; }

private:
    bool animating() const;
    // Redraws a turn later; changes that arrive meanwhile share it.
    void queueRefresh();
    // Watches the focused timer's countdown (again, when the focus moved).
    void followFocusedCountdown();
    std::string toolTip(bool countingDown) const;

    TimerModel& model_;
    Surface surface_;
    ScheduledWork pulseTimer_;
    ScheduledWork secondTimer_;
    ScheduledWork pendingRefresh_;
    Subscription modelChange_;
    std::weak_ptr<Timer> countdownSlot_;
    Subscription countdownWatch_;
    std::optional<TrayIconDrawing> lastDrawing_;
    // The second held by the last mark compared.
    long long markSecond_ = 0;
    struct Ink {
        std::uint32_t tint = 0;
        std::uint32_t bar = 0;
        double contrast = 0;
        bool operator==(const Ink&) const = default;
    };
    // The last ink asked for and the readable one it gave.
    std::optional<std::pair<Ink, std::uint32_t>> ink_;
};

} // namespace bexo
