// Renders the floating pill for looking at it:
//   bexo-pill-shots <directory> <language>
// writes pill-<state>[-nohead][-dark]-<language>.png, each on the desktop
// backdrop the harness uses for the pill: the live pill with an intention,
// "Focus", "Paused", a break, the long break, a named and an unnamed plain
// timer, the revealed controls (running and paused), and the ringing pill
// of a Pomodoro and of a plain timer; the live ones with and without the
// mascot's head. Also pill-sheet[-dark]-<language>.png, every state of
// that appearance in one column.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "app/model/TimerModel.h"
#include "app/pill/PillState.h"
#include "core/design/Accent.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"
#include "ui/pill/PillView.h"
#include "devtools/shots/ShotLaunch.h"
#include "ui/testkit/ShotModel.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"

using namespace bexo;

namespace {

// In points. At the scale of 2 below, each picture is 680 × 160 pixels.
constexpr QSize frame(340, 80);
constexpr qreal scale = 2;

// Used for the single pictures and for the sheet, so no seams show between the rows of the sheet.
QColor backdrop(bool dark)
{
    return dark ? QColor(58, 63, 74) : QColor(217, 222, 230);
}

// A model and the pill's own state side by side, since PillView reads both. Each arrange function
// changes one or both before the view is built.
struct PillShot {
    ShotModel shot;
    PillState state;

    explicit PillShot(const std::string& name)
        : shot(ShotModel::make("bexo.pill.shots." + name))
    {
        TimerModel& m = *shot.model;
        // Switched off so that timers ending and breaks starting while time is advanced bring up
        // nothing besides the pill.
        m.settings().notificationsEnabled = false;
        m.settings().bexoTalks = false;
        m.settings().breakScreen = false;
        m.settings().confirmOnRelease = false;
    }
    TimerModel& model() { return *shot.model; }
    // Starts a plain timer and puts it in focus for the pill. The name may be empty, which the
    // unnamed state uses.
    TimerModel::Slot plain(double seconds, const std::string& name)
    {
        TimerModel::Slot s = model().spawnSlot(seconds);
        model().start(s->id, name);
        model().focus(*s);
        return s;
    }
    // Relies on startPomodoro leaving its timer in focus, as that is how the slot is found again
    // for the caller.
    TimerModel::Slot pomodoro()
    {
        model().startPomodoro();
        return model().focused();
    }
};

struct State {
    std::string name;
    // False for the ringing states, which are then drawn once and not a second time without the
    // head.
    bool live = true;
    std::function<void(PillShot&, const std::string& language)> arrange;
};

// Builds a view on the arranged pill and paints it in the middle of the backdrop. The view is gone
// when this returns, so nothing outlives the pill it refers to. An empty result means the image
// couldn't be allocated.
std::optional<QImage> picture(PillShot& pill, bool dark)
{
    QWidget host;
    ThemeColors::setAppearance(&host, dark ? Appearance::dark : Appearance::light);
    host.setFixedSize(frame);
    host.setAttribute(Qt::WA_TranslucentBackground);
    // The host owns the view and deletes it. The two actions are empty because nobody presses a
    // button here.
    auto* view = new PillView(
        pill.model(), pill.state, [] {}, [] {}, &host);
    // Centred by the size the view has after construction: a pill of 200 × 40 would go to (70,
    // 20).
    view->move((frame.width() - view->width()) / 2, (frame.height() - view->height()) / 2);
    host.ensurePolished();
    // Lets updates that were queued while the view was built land before it is painted.
    QCoreApplication::processEvents();
    QImage image(frame * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(backdrop(dark));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        host.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (image.isNull()) return std::nullopt;
    return image;
}

std::optional<std::string> png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return bytes.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-pill-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    std::error_code made;
    std::filesystem::create_directories(directory, made);
    Typefaces::registerFaces();
    setAccentSoftCoral(true);

    const std::vector<State> states {
        { "intention", true,
            [](PillShot& p, const std::string& lang) {
                // Set before the Pomodoro starts, so the intention is already there for its focus
                // block.
                p.model().intention = shotName("Onboarding copy", lang);
                p.pomodoro();
                p.shot.advance(377);
            } },
        { "focus", true,
            [](PillShot& p, const std::string&) {
                p.pomodoro();
                p.shot.advance(377);
            } },
        { "paused", true,
            [](PillShot& p, const std::string& lang) {
                const auto s = p.plain(12 * 60, shotName("Tea", lang));
                // Time runs before the pause: 720 - 200 = 520 seconds, so the pill stands at 8:40.
                p.shot.advance(200);
                p.model().pause(s->id);
            } },
        { "break", true,
            [](PillShot& p, const std::string&) {
                const auto s = p.pomodoro();
                // Ends the focus block at once; the time advanced afterwards is spent in the
                // break.
                p.model().skipPhase(s->id);
                p.shot.advance(48);
            } },
        { "long-break", true,
            [](PillShot& p, const std::string&) {
                // With one round the first focus block is also the last, so skipping it leads to
                // the long break.
                p.model().settings().pomodoroRounds = 1;
                const auto s = p.pomodoro();
                p.model().skipPhase(s->id);
                p.shot.advance(120);
            } },
        { "named", true,
            [](PillShot& p, const std::string& lang) {
                p.plain(9 * 60, shotName("Laundry", lang));
                p.shot.advance(140);
            } },
        { "unnamed", true,
            [](PillShot& p, const std::string&) {
                p.plain(45 * 60, "");
                p.shot.advance(610);
            } },
        { "revealed", true,
            [](PillShot& p, const std::string&) {
                p.pomodoro();
                p.shot.advance(377);
                // There is no pointer to hover over the pill, so the controls are revealed by
                // hand.
                p.state.revealed.set(true);
            } },
        { "revealed-paused", true,
            [](PillShot& p, const std::string& lang) {
                const auto s = p.plain(12 * 60, shotName("Tea", lang));
                p.shot.advance(200);
                p.model().pause(s->id);
                p.state.revealed.set(true);
            } },
        { "ringing-pomodoro", false,
            [](PillShot& p, const std::string&) {
                // A focus block whose time is up, still ringing.
                Timer::Restored r;
                r.id = Uuid::random();
                r.runID = Uuid::random();
                r.armed = 25 * 60;
                r.runLength = 25 * 60;
                r.phase = TimerPhase::finished;
                r.pomodoroActive = true;
                r.alarming = true;
                // The phase ends exactly now, which leaves no time on the timer while it rings.
                r.phaseEnd = p.shot.clock->now();
                auto timer = std::make_shared<Timer>(r);
                // The list is copied, extended and set back as a whole. bindSlots comes after that
                // so it meets the new timer, and the focus moves last, once the timer is in the
                // list.
                TimerModel::Slots slots = p.model().slots.get();
                slots.push_back(timer);
                p.model().slots = slots;
                p.model().bindSlots();
                p.model().focus(*timer);
            } },
        { "ringing-plain", false,
            [](PillShot& p, const std::string& lang) {
                p.plain(60, shotName("Eggs", lang));
                // One second more than the timer's 60, so it is surely over and ringing.
                p.shot.advance(61);
            } },
    };

    for (const bool dark : { false, true }) {
        ThemeColors::forceAppearance(dark ? Appearance::dark : Appearance::light);
        // Starts empty for each appearance, so a sheet never mixes light and dark.
        std::vector<QImage> column;
        for (const auto& state : states) {
            for (const bool head : { true, false }) {
                // Nine live states are drawn twice and two ringing ones once, which makes 20
                // pictures for each appearance.
                if (!head && !state.live) continue;
                const std::string kind = state.name + (head ? "" : "-nohead") + (dark ? "-dark" : "");
                PillShot pill(kind + "." + language);
                // Set before arrange runs, so the state is played through with the head already on
                // or off.
                pill.model().settings().showBexo = head;
                state.arrange(pill, language);
                const std::optional<QImage> image = picture(pill, dark);
                const std::optional<std::string> bytes = image ? png(*image) : std::nullopt;
                if (!bytes) {
                    output.failure("PILL SHOT FAILED " + language + " " + kind);
                    continue;
                }
                output.writeFileOrFrame(directory / ("pill-" + kind + "-" + language + ".png"), *bytes);
                // Only finished pictures are collected, so a failed one leaves no gap in the
                // sheet.
                column.push_back(*image);
            }
        }
        if (column.empty()) continue;
        // Sized in pixels by what was collected: 20 pictures give 680 × 3200.
        QImage sheet(
            frame.width() * scale, int(frame.height() * scale * column.size()), QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(scale);
        sheet.fill(backdrop(dark));
        {
            QPainter p(&sheet);
            // The pictures carry the same ratio of 2, so each fills 80 points of height: the
            // second starts at 80, the third at 160.
            for (std::size_t i = 0; i < column.size(); ++i) p.drawImage(QPoint(0, int(i) * frame.height()), column[i]);
        }
        if (const auto bytes = png(sheet))
            output.writeFileOrFrame(
                directory / (std::string("pill-sheet") + (dark ? "-dark" : "") + "-" + language + ".png"), *bytes);
    }
    return output.failures() > 0 ? 1 : 0;
}
