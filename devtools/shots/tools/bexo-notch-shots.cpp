// Renders the notch on the simulated 180 × 32 housing for looking at it:
//   bexo-notch-shots <directory> <language>
// writes notch-<state>[-dark]-<language>.png: the ears with the smile, a
// Pomodoro's ears with the head, the open card running and paused, a
// time's-up stack of two timers, "0:00" at both of its opacities, and the
// journal's notch card (notch-journal[-dark]-<language>.png). Each
// is drawn over a strip of the desktop's top in the shot's appearance: the
// notch itself stays black and white in both.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "app/devices/notch/NotchController.h"
#include "app/model/TimerModel.h"
#include "core/design/Accent.h"
#include "core/design/DesignTokens.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "platform/AtomicFile.h"
#include "platform/memory/ManualScheduler.h"
#include "ui/design/StillPicture.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/JournalNotchCard.h"
#include "ui/devices/notch/NotchMotionPlayer.h"
#include "ui/devices/notch/NotchPanelWindow.h"
#include "ui/devices/notch/NotchSurfaceView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// Time's up goes to the notch, as the status item hands it on in the app.
class NotchTimesUp final : public FinishSurfaces {
public:
    // Keeps a reference and owns nothing, so the controller must outlive each call that comes in
    // through this object.
    explicit NotchTimesUp(NotchController& notch)
        : notch_(notch)
    {
    }
    bool showTimesUpInNotch(const Uuid& timerID) override { return notch_.presentTimesUp(timerID); }

private:
    NotchController& notch_;
};

// Stands wherever `at` was last set, so a shot never depends on the real mouse. NotchShot keeps
// its own shared pointer to it and moves it for a click.
class StillPointer final : public PointerService {
public:
    ScreenPoint position() const override { return at; }
    ScreenPoint at { 100, 100 };
};

// Stores the click callback so that clickLeftEar can fire it by hand. Watching moves is accepted,
// but no move is ever reported.
class ShotMonitors final : public PointerMonitors {
public:
    // There is one slot, so a later watcher takes the place of an earlier one. The subscription's
    // function empties the slot through this, so the monitors must still exist when it runs.
    Subscription watchClicks(std::function<void()> onClick) override
    {
        click = std::move(onClick);
        return Subscription([this] { click = nullptr; });
    }
    Subscription watchMoves(std::function<void()>) override { return Subscription([] {}); }
    std::function<void()> click;
};

// One model with a controller and panel around it, built afresh for each picture. The lambdas in
// the constructor capture this, so the object has to stay where it was built. Members are
// destroyed from the last to the first: the controller goes before the monitors, the pointer and
// the model it works with.
struct NotchShot {
    ShotModel shot;
    // Borrowed from the model. Null if the model runs on another kind of scheduler, and then
    // settle and run do nothing.
    ManualScheduler* scheduler = nullptr;
    std::shared_ptr<StillPointer> pointer = std::make_shared<StillPointer>();
    std::shared_ptr<ShotMonitors> monitors = std::make_shared<ShotMonitors>();
    // Borrowed: the unique_ptr that owns the panel goes to whoever called makePanel. It stays null
    // until that call, which main checks before drawing.
    NotchPanelWindow* panel = nullptr;
    std::unique_ptr<NotchController> notch;

    explicit NotchShot(const std::string& name)
        : shot(ShotModel::make("bexo.notch." + name))
    {
        scheduler = dynamic_cast<ManualScheduler*>(&shot.model->scheduler());
        // Settings come before the controller is built, so it finds them in place from its first
        // moment.
        shot.model->settings().notchTimesUp = true;
        shot.model->settings().showBexo = true;
        shot.model->settings().bexoTalks = true;
        NotchController::Services services;
        services.screen = std::make_shared<NotchScreen>(std::make_shared<FixedScreenInfoSource>(
            std::vector<ScreenInfo> { FixedScreenInfoSource::simulatedBuiltIn() }));
        // Called by the controller when it wants its panel. The raw pointer has to be taken before
        // the return, as the unique_ptr is moved out by it.
        services.makePanel = [this](NotchController& controller) {
            auto made = std::make_unique<NotchPanelWindow>(
                controller, [this](PomodoroPhase ended) { return shot.model->mascotLines().forNotchTimesUp(ended); },
                [] { return false; });
            panel = made.get();
            return made;
        };
        services.pointer = pointer;
        services.monitors = monitors;
        // The services are moved in, so every one of them has to be filled in above this line.
        notch = std::make_unique<NotchController>(*shot.model, std::move(services));
        // Comes after the controller exists, because NotchTimesUp holds a reference to it. From
        // here a finished timer can reach the notch.
        shot.model->useFinishSurfaces(std::make_shared<NotchTimesUp>(*notch));
        settle();
    }
    // Moves the scheduler on by a hundredth of a second, enough to run work that was put off with
    // no delay or hardly any.
    void settle()
    {
        if (scheduler) scheduler->advance(0.01);
    }
    void run(double seconds)
    {
        if (scheduler) scheduler->advance(seconds);
    }
    // Starts a timer and makes it the focused one; with several calls the last timer ends up in
    // focus. An empty name leaves the slot's name as spawnSlot made it. The settle at the end lets
    // the notch react before the caller goes on.
    TimerModel::Slot runningTimer(double seconds, const std::string& name = "")
    {
        TimerModel::Slot s = shot.model->spawnSlot(seconds);
        if (!name.empty()) s->name.set(name);
        shot.model->start(s->id);
        shot.model->focus(*s);
        settle();
        return s;
    }
    // Plays a click on the left ear, which is how the card states open their card. The controller
    // must already have a geometry, as it is read without a check.
    void clickLeftEar()
    {
        const auto& g = *notch->geometry();
        // The click callback carries no position, so the pointer has to be on the ear before it is
        // fired.
        pointer->at = { g.leftEar.midX(), g.leftEar.midY() };
        if (monitors->click) monitors->click();
        // Back to the resting point, so the picture isn't taken with the pointer on the ear. The
        // second that follows gives the card time to open.
        pointer->at = { 100, 100 };
        run(1);
    }
};

// Draws the widget at its present size and returns the PNG's bytes, or nothing if the encoding
// fails. The widget needs no window on screen, but it must have its final size before the call.
std::optional<std::string> picture(QWidget& panel, Appearance appearance)
{
    const QSize size = panel.size();
    constexpr qreal scale = 2;
    // A strip of the desktop's top, 560 wide, with the panel at its centre.
    const QSize strip(560, size.height() + 24);
    // The image is measured in pixels: a panel 200 high gives a strip of 560 × 224 and an image of
    // 1120 × 448.
    QImage image(strip * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in points, so the offset below isn't doubled.
    image.setDevicePixelRatio(scale);
    const auto& swatch = DesignTokens::Swatches::paper;
    // The added top byte makes the colour fully opaque, so no part of the strip is see-through.
    image.fill(QColor(QRgb(0xFF000000u | (appearance == Appearance::dark ? swatch.dark : swatch.light))));
    {
        // The painter lives in its own block because it must be finished before the image is
        // saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawing without the window background leaves the strip visible wherever the panel paints
        // nothing. A panel 360 wide starts at (560 - 360) / 2 = 100.
        panel.render(&p, QPoint((strip.width() - size.width()) / 2, 0), QRegion(), QWidget::DrawChildren);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    // The length is carried along, so zero bytes inside the PNG survive the conversion.
    return bytes.toStdString();
}

} // namespace

// Goes through all states in light and then in dark, and draws the journal card last. A failed
// picture is reported and the loop moves on; the exit status tells at the end whether any failed.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-notch-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    // A missing folder would turn every picture into a frame on standard output.
    ensureDirectory(directory, 0755);
    Typefaces::registerFaces();
    setAccentSoftCoral(true);

    // The name becomes part of the file name; arrange brings a fresh NotchShot into the state to
    // be drawn.
    struct State {
        std::string name;
        std::function<void(NotchShot&)> arrange;
    };
    const std::vector<State> states {
        { "ears", [](NotchShot& n) { n.runningTimer(24 * 60 + 13); } },
        { "ears-pomodoro",
            [](NotchShot& n) {
                // startPomodoro doesn't pass through runningTimer, so the settle has to be called
                // here.
                n.shot.model->startPomodoro();
                n.settle();
            } },
        { "card-running",
            [&](NotchShot& n) {
                n.runningTimer(24 * 60 + 13, shotName("Tea", language));
                n.clickLeftEar();
            } },
        { "card-pomodoro",
            [](NotchShot& n) {
                n.shot.model->startPomodoro();
                n.settle();
                n.clickLeftEar();
            } },
        { "card-paused",
            [&](NotchShot& n) {
                const auto s = n.runningTimer(12 * 60 + 5, shotName("Pasta", language));
                // Paused before the card opens, so the card is drawn paused from the start, at 12
                // × 60 + 5 = 725 seconds.
                n.shot.model->pause(s->id);
                n.settle();
                n.clickLeftEar();
            } },
        { "timesup-stack",
            [&](NotchShot& n) {
                n.runningTimer(3, shotName("Tea", language));
                n.runningTimer(3, shotName("Pasta", language));
                // Both timers last three seconds, so this one step brings both to their end and
                // stacks them.
                n.shot.advance(3);
                n.settle();
                n.run(1);
            } },
        { "ears-ringing-bright",
            [&](NotchShot& n) {
                n.runningTimer(3, shotName("Tea", language));
                n.shot.advance(3);
                n.run(6); // the card closed; the ears ring on
                // Pins the opacity, so the picture doesn't depend on the point the breathing has
                // reached. The dim state below does the same with the view's own constant.
                n.panel->surface().holdBreath(1.0);
            } },
        { "ears-ringing-dim",
            [&](NotchShot& n) {
                n.runningTimer(3, shotName("Tea", language));
                n.shot.advance(3);
                n.run(6);
                n.panel->surface().holdBreath(NotchSurfaceView::dimmedOpacity);
            } },
    };
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        // Forced before the model and panel are built, so that they take their colours from this
        // appearance.
        ThemeColors::forceAppearance(appearance);
        for (const auto& state : states) {
            NotchShot n(state.name + "." + language);
            state.arrange(n);
            const std::string kind = state.name + (dark ? "-dark" : "");
            if (!n.panel) {
                output.failure("SHOT FAILED " + language + " notch-" + kind + " (no panel)");
                continue;
            }
            // Brings the motion to rest, so the shape isn't caught halfway.
            n.panel->player().settle();
            const auto png = picture(*n.panel, appearance);
            if (!png) {
                output.failure("SHOT FAILED " + language + " notch-" + kind);
                continue;
            }
            output.writeFileOrFrame(directory / ("notch-" + kind + "-" + language + ".png"), *png);
        }
    }
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        ThemeColors::forceAppearance(appearance);
        JournalEntry entry;
        entry.name = shotName("Essay", language);
        entry.plannedSeconds = 25 * 60;
        // A still picture of the journal: the field drawn, the bar standing.
        static const StillPicture still { .stillJournal = true };
        // The card finds its still picture through this parent, so the attaching comes before the
        // card is built. The card is declared later and destroyed first, which takes it out of the
        // holder before the holder deletes its children.
        QWidget holder;
        StillPicture::attach(&holder, &still);
        JournalNotchCard card({ entry, ThemeColors::accent(Accent::coral), language, false, {}, {}, {} }, &holder);
        // No layout or window sizes the card, and picture reads the size it finds, so it is set
        // here.
        card.resize(card.sizeHint());
        card.ensurePolished();
        const std::string kind = std::string("journal") + (dark ? "-dark" : "");
        const auto png = picture(card, appearance);
        if (!png) {
            output.failure("SHOT FAILED " + language + " notch-" + kind);
            continue;
        }
        output.writeFileOrFrame(directory / ("notch-" + kind + "-" + language + ".png"), *png);
    }
    return output.failures() > 0 ? 1 : 0;
}
