#include "app/tray/TrayIcon.h"

#include <algorithm>
#include <cmath>

#include "app/model/TimerModel.h"
#include "app/shell/SaveTroubleTexts.h"
#include "app/tray/TrayInk.h"
#include "core/design/SmileCurve.h"
#include "core/duration/DurationFormat.h"
#include "core/foundation/Rounding.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

const char* yesNo(bool value)
{
    return value ? "true" : "false";
}

// A timer whose time is up and waits to be stopped.
bool anyRinging(const TimerModel& model)
{
    return std::any_of(model.slots->begin(), model.slots->end(),
        [](const TimerModel::Slot& s) { return s->phase.get() == TimerPhase::finished; });
}

// How stale the ticked time left may be before the bar stops waiting for
// the next tick.
constexpr double lateTickSeconds = TimerModel::kTickSeconds + 0.1;

// What the clock shows while a timer rings: its run has reached zero.
constexpr double ringingSeconds = 0;

} // namespace

bool TrayIconImage::looksLike(const TrayIconImage& other, double pixelsPerPoint) const
{
    TrayIconImage same = other;
    same.progress = progress;
    if (!(same == *this)) return false;
    if (progress == other.progress) return true;
    // The tip of the arc moves along the ring by the change of its sweep.
    const double sweep = SmileCurve::sweep(sag, morph, progress);
    const double otherSweep = SmileCurve::sweep(other.sag, other.morph, other.progress);
    // A dot that appears or a ring that closes is seen whatever the step.
    const auto drawnAs = [](double s) {
        return s >= SmileCurve::wholeRingSweep ? 2 : s >= SmileCurve::smallestDrawnSweep ? 1 : 0;
    };
    if (drawnAs(sweep) != drawnAs(otherSweep)) return false;
    const double radius = SmileCurve::layout(TrayIcon::imageSide, sag, morph, progress).radius;
    return std::abs(sweep - otherSweep) * radius * pixelsPerPoint < 0.5;
}

TrayIcon::TrayIcon(TimerModel& model, Surface surface)
    : model_(model)
    , surface_(std::move(surface))
{
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::subscribe()
{
    // The change signal fires before the change lands: redraw a turn later.
    // Changes that arrive while a redraw is pending share it.
    modelChange_ = model_.objectWillChange.connect([this] { queueRefresh(); });
    followFocusedCountdown();
}

void TrayIcon::queueRefresh()
{
    if (pendingRefresh_.scheduled()) return;
    pendingRefresh_.after(model_.scheduler(), 0, [this] {
        pendingRefresh_.forget();
        followFocusedCountdown();
        refreshButton();
    });
}

void TrayIcon::followFocusedCountdown()
{
    const auto focused = model_.focused();
    if (focused == countdownSlot_.lock() && countdownWatch_.active()) return;
    countdownSlot_ = focused;
    countdownWatch_.reset();
    if (!focused) return;
    // The tick that shows a new second redraws in its own turn, and the
    // second timer starts over from there: while the ticks come, it never
    // wakes the app on its own. It still serves when a tick is late.
    countdownWatch_ = focused->remaining.changed.connect([this](const double&) {
        if (!secondTimer_.scheduled() || pendingRefresh_.scheduled()) return;
        // Of what the mark holds only the second moves with a tick; the
        // rest changes with the model, which queues its own redraw.
        if (lastMark && markSecond_ == shownSecond()) return;
        secondTimer_.cancel();
        queueRefresh();
    });
}

bool TrayIcon::animating() const
{
    return introStarted || outroStarted || pulling || barSag > flatSag;
}

double TrayIcon::traySeconds() const
{
    const auto focused = model_.focused();
    if (!focused) return 0;
    // The time left as last ticked, as the pill, the cards and the notch
    // show it: every place turns to the next second on the same tick. Only
    // when the ticks are late (the ticked value older than a tick and a
    // bit) does the bar show the time left now.
    const double ticked = focused->displayedSeconds();
    if (focused->phase.get() != TimerPhase::running) return ticked;
    const double now = focused->remainingAt(model_.clock().now());
    return ticked - now > lateTickSeconds ? now : ticked;
}

long long TrayIcon::shownSecond() const
{
    return saturatingCast<long long>(roundHalfAwayFromZero(traySeconds()));
}

Accent TrayIcon::iconAccent() const
{
    const auto focused = model_.focused();
    const bool paused = focused && focused->phase.get() == TimerPhase::paused;
    return model_.anyRunning() || paused || anyRinging(model_) ? Accent::coral : model_.settings().accent.get();
}

std::string TrayIcon::trayMark() const
{
    const auto focused = model_.focused();
    const TimerPhase phase = focused ? focused->phase.get() : TimerPhase::idle;
    std::string mark;
    mark += model_.settings().trayDisplay.get() == TrayDisplay::timer ? "timer" : "icon";
    mark += '|';
    mark += yesNo(model_.trayShowsTime());
    mark += '|';
    mark += toText(phase);
    mark += '|';
    mark += std::to_string(shownSecond());
    mark += '|';
    mark += yesNo(model_.keepAwake().held.get());
    mark += '|';
    mark += std::to_string(model_.activeTimers().size());
    mark += '|';
    mark += toText(iconAccent());
    mark += '|';
    mark += yesNo(trayDark);
    mark += '|';
    mark += yesNo(anyRinging(model_));
    if (const auto& trouble = model_.saveTrouble.get()) mark += '|' + *trouble;
    return mark;
}

double TrayIcon::nextClockDelay() const
{
    const auto focused = model_.focused();
    if (!focused || focused->phase.get() != TimerPhase::running || !focused->endsAt()) return 1;
    const double r = *focused->endsAt() - model_.clock().now();
    // The shown value is the rounded time left, which changes as r crosses
    // a half second; the tick after that crossing shows it. Fire only once
    // that tick is late.
    const double d = r - (roundHalfAwayFromZero(r) - 0.5) + lateTickSeconds + 0.01;
    return std::clamp(d, 0.01, 1.05 + lateTickSeconds);
}

void TrayIcon::updateTrayDark()
{
    if (trayDarkKnown && surface_.keepsLastDarkness && surface_.keepsLastDarkness()) return;
    trayDark = surface_.barIsDark ? surface_.barIsDark() : false;
    trayDarkKnown = true;
}

void TrayIcon::startPulseIfNeeded()
{
    if (animating()) {
        secondTimer_.cancel();
        if (!pulseTimer_.scheduled()) pulseTimer_.every(model_.scheduler(), pulseSeconds, [this] { refreshButton(); });
        return;
    }
    pulseTimer_.cancel();
    const auto focused = model_.focused();
    if (focused && focused->phase.get() == TimerPhase::running)
        armSecondTimer();
    else
        secondTimer_.cancel();
}

void TrayIcon::armSecondTimer()
{
    if (secondTimer_.scheduled()) return;
    secondTimer_.after(model_.scheduler(), nextClockDelay(), [this] {
        secondTimer_.forget();
        refreshButton();
    });
}

std::string TrayIcon::toolTip(bool countingDown) const
{
    std::string text = "Bexo";
    if (countingDown) text += " " + DurationFormat::clock(traySeconds());
    const std::size_t active = model_.activeTimers().size();
    if (active > 1) text += " · " + std::to_string(active);
    if (anyRinging(model_)) text += " · " + localized("Time's up");
    if (model_.keepAwake().held.get()) text += " · " + localized("Keep Awake");
    return SaveTroubleTexts::toolTip(std::move(text), model_.saveTrouble.get());
}

void TrayIcon::refreshButton()
{
    if (!surface_.draw) return;
    updateTrayDark();
    if (surface_.followUp) surface_.followUp();

    const bool reduceMotion = surface_.reduceMotion && surface_.reduceMotion();
    const auto focused = model_.focused();
    const TimerPhase phase = focused ? focused->phase.get() : TimerPhase::idle;
    const bool countingDown = model_.anyRunning() || phase == TimerPhase::paused;
    const bool showsTime = model_.trayShowsTime();
    const bool sagging = pulling || barSag > flatSag;
    const bool timeShown = countingDown && !sagging && showsTime;
    const TrayDisplay display = model_.settings().trayDisplay.get();
    // "Time left" shows zero while a timer rings, as the pill shows that
    // timer first, so the bar tells that time is up rather than showing a
    // bare mark or another timer's time.
    const bool ringingClock = !sagging && display == TrayDisplay::timer && anyRinging(model_);
    const bool ringShown
        = countingDown && (display == TrayDisplay::icon || (display == TrayDisplay::timer && !showsTime));
    const bool outroAllowed = countingDown ? ringShown : display == TrayDisplay::icon;
    const Instant now = model_.clock().now();

    if (sagging || timeShown || ringingClock) {
        introStarted.reset();
        outroStarted.reset();
    } else if (ringShown) {
        outroStarted.reset();
        const bool justStarted
            = phase == TimerPhase::running && lastPhase != TimerPhase::running && lastPhase != TimerPhase::paused;
        if (justStarted) {
            if (reduceMotion)
                introStarted.reset();
            else
                introStarted = now;
        }
    } else if (!countingDown && lastCountdown && outroAllowed) {
        introStarted.reset();
        if (reduceMotion) {
            outroStarted.reset();
        } else if (!outroStarted) {
            outroStarted = now;
            outroFrom = std::max(displayedMorph, 0.001);
            const double p = focused ? focused->countdownProgress(now) : 0;
            // A ring with almost nothing left shrinks back from a full one.
            outroProgress = p >= 0.12 ? p : 1;
        }
    }
    lastPhase = phase;
    lastCountdown = countingDown;
    if (introStarted && now - *introStarted >= morphSeconds) introStarted.reset();
    if (outroStarted && now - *outroStarted >= morphSeconds) outroStarted.reset();

    startPulseIfNeeded();

    if (sagging) {
        // The first redraw after a pull or a settle always draws.
        lastMark.reset();
    } else if (!introStarted && !outroStarted) {
        std::string mark = trayMark();
        markSecond_ = shownSecond();
        if (lastMark == mark) return;
        lastMark = std::move(mark);
    }

    TrayIconDrawing drawing;
    TrayIconImage& image = drawing.image;
    const bool clockShown = timeShown || ringingClock;
    // Readable on the bar: digits reach 4.5:1, the mark 3:1.
    // The same accent on the same bar gives the same ink: worked out once.
    const Ink ask { accentTrayColor(iconAccent(), trayDark), TrayInk::bar(trayDark),
        clockShown ? TrayInk::textContrast : TrayInk::markContrast };
    if (!ink_ || !(ink_->first == ask)) ink_ = { ask, TrayInk::readable(ask.tint, ask.bar, ask.contrast) };
    image.tint = ink_->second;
    image.awake = model_.keepAwake().held.get();
    if (clockShown) {
        displayedMorph = timeShown && !ringingClock ? 1 : 0;
        image.kind = TrayIconImage::Kind::clock;
        image.clockText = DurationFormat::clock(ringingClock ? ringingSeconds : traySeconds());
    } else {
        if (sagging) {
            image.sag = barSag;
        } else if (ringShown) {
            const double x = introStarted ? (now - *introStarted) / morphSeconds : 1;
            if (x < 0.999) {
                image.morph = x;
            } else {
                image.morph = std::min(x, 1.0);
                image.progress = focused ? focused->countdownProgress(now) : 0;
            }
        } else if (outroStarted && outroAllowed) {
            const double t = std::min((now - *outroStarted) / morphSeconds, 1.0);
            image.morph = (1 - t) * outroFrom;
            image.progress = outroProgress;
            if (t >= 1) outroStarted.reset();
        }
        displayedMorph = image.morph;
    }
    drawing.toolTip = toolTip(countingDown);
    lastDrawing_ = drawing;
    surface_.draw(drawing);
}

} // namespace bexo
