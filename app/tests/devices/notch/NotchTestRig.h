/*
 * Lets tests run a real NotchController and TimerModel against fakes and a clock that they move by
 * hand. NotchRig builds the model first, then the controller on the fake services, then connects
 * the model's finish surfaces to the controller, so a timer that ends in the model reaches
 * presentTimesUp as it does in the app. The fakes record calls or fire callbacks at once and hold
 * no timing of their own, so delays come from the scheduler alone.
 */
#pragma once
// The notch controller on fakes: a model on the manual scheduler, the
// simulated notched screen, a recording panel, a pointer the test moves and
// monitors the test fires.

#include <memory>
#include <optional>
#include <vector>

#include "app/devices/notch/NotchController.h"
#include "app/devices/notch/NotchRegions.h"
#include "model/ModelActionRig.h"
#include "model/RecordingFinishSurfaces.h"

namespace bexo::testing {

// Places itself as the real panel does: 360 wide, centred on the housing,
// as tall as the housing plus the body, hanging from the screen's top.
class RecordingNotchPanel final : public NotchPanelHost {
public:
    struct Card {
        Uuid slotID;
        bool done;
        bool operator==(const Card&) const = default;
    };

    // On the simulated screen with the default body this gives h = 32 + 220 = 252 and a frame of
    // (576, 730, 360, 252), whose top edge is the screen's, 982.
    void ensureWindow(const NotchGeometry& g, const Uuid& slotID, bool done) override
    {
        ++ensureCalls;
        updateCard(slotID, done);
        const double h = g.notch.height + body;
        frame_ = ScreenRect { g.notch.midX() - 180, g.screenFrame.maxY() - h, 360, h };
    }
    void updateCard(const Uuid& slotID, bool done) override
    {
        const Card card { slotID, done };
        // Repeats of the current card are dropped, so `cards` lists changes rather than calls, and
        // its last entry is the card now shown.
        if (!cards.empty() && cards.back() == card) return;
        cards.push_back(card);
    }
    double openBodyHeight() const override { return body; }
    void forgetCard() override { ++forgotCards; }
    void forgetRemarks() override { ++forgotRemarks; }
    bool exists() const override { return true; }
    bool visible() const override { return visible_; }
    std::optional<ScreenRect> frame() const override { return frame_; }
    void orderFront() override
    {
        visible_ = true;
        // A panel coming to the front starts out letting the mouse through, until the controller
        // decides otherwise. Tests of who takes the mouse rely on this start.
        ignoresMouse = true;
        ++fronts;
    }
    void orderOut() override
    {
        visible_ = false;
        ++outs;
    }
    void setIgnoresMouse(bool ignores) override { ignoresMouse = ignores; }

    // Tests set this to play a card whose content has grown. The frame follows only at the next
    // ensureWindow.
    double body = 220;
    std::vector<Card> cards;
    int ensureCalls = 0;
    int fronts = 0;
    int outs = 0;
    int forgotCards = 0;
    int forgotRemarks = 0;
    bool ignoresMouse = true;

private:
    bool visible_ = false;
    std::optional<ScreenRect> frame_;
};

class MovablePointer final : public PointerService {
public:
    ScreenPoint position() const override { return at; }
    // Starts off every screen the rig uses, so a new rig doesn't begin with the pointer hovering
    // over the notch.
    ScreenPoint at { -100, -100 };
};

class FiringMonitors final : public PointerMonitors {
public:
    Subscription watchClicks(std::function<void()> onClick) override
    {
        ++clickInstalls;
        return add(clicks, std::move(onClick));
    }
    Subscription watchMoves(std::function<void()> onMove) override
    {
        ++moveInstalls;
        return add(moves, std::move(onMove));
    }
    void click() { fire(clicks); }
    void move() { fire(moves); }
    std::size_t activeClickWatches() const { return clicks->size(); }
    std::size_t activeMoveWatches() const { return moves->size(); }
    // These count installs and never go down, so they reveal a monitor that was removed and
    // installed again. The activeClickWatches and activeMoveWatches counts show only what is
    // installed now.
    int clickInstalls = 0;
    int moveInstalls = 0;

private:
    using List = std::vector<std::pair<int, std::function<void()>>>;
    Subscription add(const std::shared_ptr<List>& list, std::function<void()> work)
    {
        // Entries are found again by id, since positions in the vector shift when an earlier one
        // is erased.
        const int id = ++nextID_;
        list->emplace_back(id, std::move(work));
        // The subscription holds the list weakly: it may end after the monitors are gone, and then
        // there is nothing left to erase.
        std::weak_ptr<List> weak = list;
        return Subscription([weak, id] {
            if (auto l = weak.lock()) std::erase_if(*l, [id](const auto& e) { return e.first == id; });
        });
    }
    static void fire(const std::shared_ptr<List>& list)
    {
        // A callback may add or end watches, as a click that opens the card does, and that would
        // upset a loop over the live list. With the copy, a watch ended during an event still gets
        // that one event.
        const List copy = *list;
        for (const auto& e : copy) e.second();
    }
    std::shared_ptr<List> clicks = std::make_shared<List>();
    std::shared_ptr<List> moves = std::make_shared<List>();
    int nextID_ = 0;
};

// The controller works on a reference to the model, so it is declared after it and destroyed
// before it. Several callbacks capture `this`, so a rig has to stay where it was built.
struct NotchRig {
    ModelTestRig rig;
    std::shared_ptr<FixedScreenInfoSource> screens
        = std::make_shared<FixedScreenInfoSource>(std::vector<ScreenInfo> { FixedScreenInfoSource::simulatedBuiltIn() });
    std::shared_ptr<MovablePointer> pointer = std::make_shared<MovablePointer>();
    std::shared_ptr<FiringMonitors> monitors = std::make_shared<FiringMonitors>();
    bool reduceMotion = false;
    int panelsMade = 0;
    // Not owned: the controller gets the panel, and this pointer only lets tests look at it. It is
    // null until makePanel has run, so check it or panelsMade first where a panel may not exist.
    RecordingNotchPanel* panel = nullptr;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<NotchController> notch;
    std::shared_ptr<RecordingFinishSurfaces> surfaces;

    explicit NotchRig(bool notchTimesUp = true)
    {
        model = rig.build(false);
        // Set before the controller exists, so it never sees another value at its start.
        model->settings().notchTimesUp = notchTimesUp;
        NotchController::Services services;
        services.screen = std::make_shared<NotchScreen>(screens);
        services.makePanel = [this](NotchController&) {
            ++panelsMade;
            auto made = std::make_unique<RecordingNotchPanel>();
            panel = made.get();
            return made;
        };
        services.pointer = pointer;
        services.monitors = monitors;
        services.reduceMotion = [this] { return reduceMotion; };
        notch = std::make_unique<NotchController>(*model, std::move(services));
        // As the shell installs it.
        surfaces = RecordingFinishSurfaces::on(*model);
        // The result tells the caller whether the notch took the finish or refused it.
        surfaces->notch = [this](const Uuid& id) { return notch->presentTimesUp(id); };
        settle();
    }

    // Runs what is due now (the next queue turn).
    void settle() { rig.scheduler->runDue(); }
    void advance(double seconds) { rig.scheduler->advance(seconds); }
    // Dereferences the optional without a check, so it may be called only while the screens give
    // an active notch. leftEarCentre, housingCentre and cardPoint depend on it too.
    NotchGeometry geometry() const { return *NotchScreen::active(screens->screens()); }

    TimerModel::Slot running(double seconds = 600)
    {
        auto s = addSlot(*model, *rig.clock, TimerPhase::running, seconds);
        // Focus makes this timer the one the notch shows, and the turn that follows lets the
        // controller bring out the ears.
        model->focus(*s);
        settle();
        return s;
    }
    // A timer that reaches its end through the model's tick.
    TimerModel::Slot finishing(double seconds = 10)
    {
        auto s = running(seconds);
        // Moves the clock past the end without running scheduled work, so it is the tick below
        // that finds the timer finished. The ears are already out by then, and a time's-up card
        // opens from them.
        rig.clock->advance(seconds);
        model->tick();
        settle();
        return s;
    }
    void pointAt(ScreenPoint p)
    {
        // The monitors' callbacks carry no position; the controller reads it from the pointer
        // service. It must therefore be set before the event fires, here and in clickAt. Neither
        // call runs the scheduler.
        pointer->at = p;
        monitors->move();
    }
    void clickAt(ScreenPoint p)
    {
        pointer->at = p;
        monitors->click();
    }
    ScreenPoint leftEarCentre() const
    {
        const auto g = geometry();
        return { g.leftEar.midX(), g.leftEar.midY() };
    }
    ScreenPoint housingCentre() const
    {
        const auto g = geometry();
        return { g.notch.midX(), g.notch.midY() };
    }
    // Inside the open card, well below the housing band.
    ScreenPoint cardPoint() const
    {
        const auto g = geometry();
        return { g.notch.midX(), g.notch.minY() - 100 };
    }
    // On the laptop's screen but near its lower left corner, well away from the ears and from a
    // card, whose lowest edge is at 730 with the default body.
    static constexpr ScreenPoint far { 100, 100 };
};

} // namespace bexo::testing
