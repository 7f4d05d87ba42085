/*
 * Builds sheets of timer cards and related views in fixed states and renders them to images. Each
 * render sets the text language, makes a fresh page with its own model, lets one function fill the
 * page's column, then draws the page off screen. Timers are described by a small struct, restored
 * from it and put into the sheet's model, and the views are built on that model. The views of a
 * sheet share its picture settings and menu states, which are set before the views that depend on
 * them are made. Widgets are involved throughout, so a QApplication must exist first.
 */
#include "devtools/shots/gallery/CardsGallery.h"

#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QVBoxLayout>

#include "core/text/TextLookup.h"
#include "ui/cards/MascotSpeechCloud.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/cards/OtherTimerRow.h"
#include "ui/cards/SentencePreviewRow.h"
#include "ui/cards/TimesUpCard.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/pomodoro/DurationDial.h"
#include "ui/pomodoro/PomodoroCard.h"
#include "ui/pomodoro/PomodoroIdle.h"
#include "ui/popover/PresetChipsRow.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
// Logical pixels; with the column's 20 at each side, the views get 320.
constexpr int kWidth = 360;

// Fills itself with the paper colour looked up for this very widget, so the background follows the
// appearance set on the page.
class Page : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeColors::color(S::paper, this));
    }
};

// The short description a sheet gives of a timer; what it leaves out keeps these defaults, an idle
// timer of 300 seconds. Designated initializers must follow the order of the fields, so moving a
// field here breaks the callers that name it.
struct GalleryTimer {
    TimerPhase phase = TimerPhase::idle;
    std::string name;
    bool pomodoro = false;
    PomodoroPhase pomodoroPhase = PomodoroPhase::work;
    int round = 1;
    double armed = 300;
    double remaining = 300;
    std::optional<Uuid> waitsFor;
};

// A timer restored in the given state into the shot's model, so the cards'
// buttons and lookups find it.
std::shared_ptr<Timer> add(ShotModel& shot, const GalleryTimer& t)
{
    Timer::Restored r;
    r.id = Uuid::random();
    r.name = t.name;
    r.armed = t.armed;
    r.phase = t.phase;
    // A finished timer has nothing left whatever the description says: { .phase = finished } alone
    // would otherwise carry the default 300 seconds.
    r.remaining = t.phase == TimerPhase::finished ? 0 : t.remaining;
    // Idle and queued timers have not started, so they have no run length; for the other phases it
    // is the armed time. A paused timer armed with 600 gets 600 here, a queued one with 660 gets
    // 0.
    r.runLength = t.phase == TimerPhase::idle || t.phase == TimerPhase::next ? 0 : t.armed;
    // Only a running timer has an end, measured on the shot's own clock rather than the system's:
    // with 200 seconds remaining it ends 200 seconds after that clock's present time.
    if (t.phase == TimerPhase::running) r.endsAt = shot.clock->now() + t.remaining;
    r.pomodoroActive = t.pomodoro;
    r.pomodoroPhase = t.pomodoroPhase;
    r.pomodoroRound = t.round;
    r.alarming = false;
    r.waitsFor = t.waitsFor;
    auto timer = std::make_shared<Timer>(r);
    // The list is copied, extended and assigned back whole. New timers go last, so a sheet's
    // timers stand in the model in the order they were added.
    auto list = shot.model->slots.get();
    list.push_back(timer);
    shot.model->slots = list;
    return timer;
}

// One sheet under construction: the model, the page and what its views borrow. The members' order
// matters twice. Initialization follows it, so the page exists before the layout made on it, and
// destruction reverses it, so the page and its views go before the model, the picture and the
// states.
class SheetPage {
public:
    SheetPage(Appearance appearance, const std::string& language)
        : shot(ShotModel::make("cards"))
        , page(std::make_unique<Page>())
        , column(new QVBoxLayout(page.get()))
        , language_(language)
    {
        // Appearance and picture are attached while the page is still empty, so a view that looks
        // them up while it is being built finds them in place.
        ThemeColors::setAppearance(page.get(), appearance);
        StillPicture::attach(page.get(), picture.get());
        column->setContentsMargins(20, 12, 20, 20);
        column->setSpacing(8);
        page->setFixedWidth(kWidth);
    }

    void caption(const char* text)
    {
        column->addWidget(new KitLabel(text,
            { .font = DesignTokens::Fonts::label(11),
                .color = S::inkMuted,
                .singleLine = true,
                .padding = QMargins(0, 8, 0, 0) },
            page.get()));
    }

    std::string name(const std::string& sample) const { return shotName(sample, language_); }

    // Adds the timer to the model first, then builds a card on it, so the card never refers to a
    // timer its model lacks. The kind argument overrides the one in the options. The returned
    // pointer is for adjusting the card; the page, as its parent, owns it.
    RunningTimerCard* card(const GalleryTimer& t, RunningTimerCardKind kind, RunningTimerCard::Options options = {})
    {
        options.kind = kind;
        auto* view = new RunningTimerCard(shot.model, add(shot, t), std::move(options), page.get());
        column->addWidget(view);
        return view;
    }

    // Shows the page without putting it on the screen, lets it settle and paints it into an image
    // of its final size. It runs the event loop, so queued events and due timers of the whole
    // thread are handled during the call.
    QImage render(qreal devicePixelRatio)
    {
        // Has to be set before show(), or a window would appear on the desktop.
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        page->adjustSize();
        // Events are handled for at least 200 ms, in passes of at most 20 ms, so that layout
        // requests and short timers started by showing the page have run before the picture is
        // taken.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Sized again, because the events just handled may have changed what the views need; the
        // image below takes its size from the result.
        page->adjustSize();
        // The image is allocated in device pixels while painting stays in logical ones: at a ratio
        // of 2 the page's width of 360 becomes 720 pixels.
        QImage image(page->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        // A new QImage has undefined contents, so it is cleared before the page paints over it.
        image.fill(Qt::transparent);
        page->render(&image);
        return image;
    }

    ShotModel shot;
    // What the sheet's views draw differently in a picture; it outlives the
    // page, as do the menu states and extra models the views borrow.
    std::unique_ptr<StillPicture> picture = std::make_unique<StillPicture>();
    // Two menu states, because one sheet shows two preset rows side by side that differ in their
    // state.
    PopoverState state;
    PopoverState editing;
    // Holds models made inside a sheet function, which would otherwise lose that function's
    // reference when it returns, before the page is rendered.
    std::vector<std::shared_ptr<TimerModel>> keep;
    std::unique_ptr<Page> page;
    // Not owned here: the layout was made on the page and is deleted with it.
    QVBoxLayout* column;

private:
    // The language the sample names are asked for in, the same one the sheet is rendered in.
    std::string language_;
};

// The remaining time against the armed time sets how far each card has got: 200 of 300 leaves two
// thirds, 150 of 600 a quarter. The idle and queued cards have the full length left.
void liveCards(SheetPage& sheet)
{
    sheet.caption("Idle timer, hint shown");
    sheet.card({ .armed = 1500, .remaining = 1500 }, RunningTimerCardKind::timer)->toggleScheduleHint();
    sheet.caption("Running, named");
    sheet.card({ .phase = TimerPhase::running, .name = sheet.name("Tea"), .armed = 300, .remaining = 200 },
        RunningTimerCardKind::timer);
    sheet.caption("Paused");
    sheet.card({ .phase = TimerPhase::paused, .armed = 600, .remaining = 150 }, RunningTimerCardKind::timer);
    sheet.caption("Queued");
    sheet.card({ .phase = TimerPhase::next, .name = sheet.name("Pasta"), .armed = 660, .remaining = 660 },
        RunningTimerCardKind::timer);
}

// The finished timers give no length, so they count as runs of the default 300 seconds with 0
// left.
void doneCards(SheetPage& sheet)
{
    sheet.caption("Done, plain and Pomodoro");
    sheet.card({ .phase = TimerPhase::finished, .name = sheet.name("Tea") }, RunningTimerCardKind::done);
    sheet.card({ .phase = TimerPhase::finished, .pomodoro = true }, RunningTimerCardKind::done);
    sheet.caption("The composer's bare clock, and its editor open");
    RunningTimerCard::Options bare;
    bare.bare = true;
    // The options are passed as a copy, so the same set serves both bare cards.
    sheet.card({ .armed = 1500, .remaining = 1500 }, RunningTimerCardKind::timer, bare);
    // Raised only while the next card is being built and lowered straight after. The first bare
    // card is made before it and stays closed.
    sheet.picture->cardsEditLength = true;
    sheet.card({ .armed = 300, .remaining = 300 }, RunningTimerCardKind::timer, bare);
    sheet.picture->cardsEditLength = false;
}

void timesUpCards(SheetPage& sheet)
{
    sheet.caption("Time's up: plain, then a focus block");
    // The name is padded with blanks on purpose: the sheet shows what the card makes of "  Tea "
    // with space around the word.
    sheet.column->addWidget(new TimesUpCard(sheet.shot.model,
        add(sheet.shot, { .phase = TimerPhase::finished, .name = "  " + sheet.name("Tea") + " " }), sheet.page.get()));
    sheet.column->addWidget(new TimesUpCard(
        sheet.shot.model, add(sheet.shot, { .phase = TimerPhase::finished, .pomodoro = true }), sheet.page.get()));
}

// The three Pomodoro phases at different points of their runs: the focus block has 380 of its 1500
// seconds behind it, the short break 100 of 300, the long one 600 of 900.
void heroes(SheetPage& sheet)
{
    sheet.caption("Pomodoro: focus running, round 2");
    sheet.card({ .phase = TimerPhase::running, .pomodoro = true, .round = 2, .armed = 1500, .remaining = 1120 },
        RunningTimerCardKind::pomodoro);
    sheet.caption("Short break, paused");
    sheet.card({ .phase = TimerPhase::paused,
                   .pomodoro = true,
                   .pomodoroPhase = PomodoroPhase::shortBreak,
                   .round = 2,
                   .armed = 300,
                   .remaining = 200 },
        RunningTimerCardKind::pomodoro);
    sheet.caption("Long break, mascot hidden");
    RunningTimerCard::Options hidden;
    hidden.showsBexo = false;
    sheet.card({ .phase = TimerPhase::running,
                   .pomodoro = true,
                   .pomodoroPhase = PomodoroPhase::longBreak,
                   .round = 4,
                   .armed = 900,
                   .remaining = 300 },
        RunningTimerCardKind::pomodoro, hidden);
}

void rows(SheetPage& sheet)
{
    sheet.caption("Other timers");
    auto& shot = sheet.shot;
    auto* page = sheet.page.get();
    // Kept in a variable because the queued "Rice" timer further down names it, by id, as the one
    // it waits for.
    const auto tea
        = add(shot, { .phase = TimerPhase::running, .name = sheet.name("Tea"), .armed = 300, .remaining = 200 });
    sheet.column->addWidget(new OtherTimerRow(shot.model, tea, 2, page));
    sheet.column->addWidget(new OtherTimerRow(
        shot.model, add(shot, { .phase = TimerPhase::running, .armed = 600, .remaining = 570 }), 3, page));
    sheet.column->addWidget(new OtherTimerRow(shot.model,
        add(shot, { .phase = TimerPhase::paused, .name = sheet.name("Pasta"), .armed = 660, .remaining = 300 }), 4,
        page));
    sheet.column->addWidget(new OtherTimerRow(shot.model, add(shot, { .phase = TimerPhase::finished }), 5, page));
    sheet.column->addWidget(new OtherTimerRow(shot.model,
        add(shot,
            { .phase = TimerPhase::running,
                .pomodoro = true,
                .pomodoroPhase = PomodoroPhase::shortBreak,
                .round = 3,
                .armed = 300,
                .remaining = 120 }),
        6, page));
    // The id refers to a timer already in the same model, so the row can look up what it is
    // waiting for.
    sheet.column->addWidget(new OtherTimerRow(shot.model,
        add(shot, { .phase = TimerPhase::next, .name = sheet.name("Rice"), .armed = 720, .waitsFor = tea->id }), 7,
        page));
    auto* hovered = new OtherTimerRow(shot.model,
        add(shot, { .phase = TimerPhase::running, .name = "hovered", .armed = 600, .remaining = 60 }), 8, page);
    // No pointer ever rests on a page that is off screen, so the hover look is switched on by
    // hand.
    hovered->setHovered(true);
    sheet.column->addWidget(hovered);
}

// The one sheet that adds no timers. Its sentences are looked up as the clouds are made, so the
// text language must be set by then.
void clouds(SheetPage& sheet)
{
    auto* page = sheet.page.get();
    sheet.caption("Speech bubbles");
    // Taken from the light appearance by name, not from the page, so the clouds are given the same
    // ink in the dark picture.
    const QColor ink = ThemeColors::color(S::ink, Appearance::light);
    sheet.column->addWidget(
        new MascotSpeechCloud(QString::fromStdString(localized("Back to it.")), ink, 2, 260, 0.8, page));
    sheet.column->addWidget(new MascotSpeechCloud(
        QString::fromStdString(localized("That was a proper focus block. Breathe.")), ink, 3, 220, 0.8, page));
}

void runningCards(SheetPage& sheet)
{
    auto& shot = sheet.shot;
    auto* page = sheet.page.get();
    sheet.caption("Running card: a plain timer, then a focus block");
    sheet.column->addWidget(new PomodoroCard(shot.model,
        add(shot, { .phase = TimerPhase::running, .name = sheet.name("Tea"), .armed = 300, .remaining = 200 }), page));
    auto focus = add(shot,
        { .phase = TimerPhase::running,
            .name = "Writing",
            .pomodoro = true,
            .round = 3,
            .armed = 1500,
            .remaining = 900 });
    // The description has no field for the intention, so it is set on the timer itself. The model
    // holds the same object, and the card is built only afterwards.
    focus->journalIntention = "Draft the intro";
    sheet.column->addWidget(new PomodoroCard(shot.model, focus, page));
    sheet.caption("A short break, paused");
    sheet.column->addWidget(new PomodoroCard(shot.model,
        add(shot,
            { .phase = TimerPhase::paused,
                .pomodoro = true,
                .pomodoroPhase = PomodoroPhase::shortBreak,
                .round = 2,
                .armed = 300,
                .remaining = 100 }),
        page));
}

void idleViews(SheetPage& sheet)
{
    auto& shot = sheet.shot;
    auto* page = sheet.page.get();
    // Left on for the whole sheet; each sheet has a picture of its own, so no other one sees it.
    sheet.picture->hidesDoneBy = true;
    sheet.caption("Mode switch, Pomodoro set-up and start");
    sheet.column->addWidget(new ModeSwitch(shot.model, page));
    // The callbacks here and below are empty because nothing is clicked in a picture.
    sheet.column->addWidget(new PomodoroIdle(
        shot.model, nullptr, [] {}, page));
    sheet.column->addWidget(makeSoftStartButton(
        QString::fromStdString(localized("Start Pomodoro")), [] {}, page));
    sheet.caption("Just once chosen");
    // The choice is stored in the model's onboarding, so a second model is needed: setting it on
    // the sheet's own would also change what the first switch reads.
    auto once = ShotModel::make("cards-once");
    once.model->onboarding().idleOnce = true;
    sheet.keep.push_back(once.model);
    sheet.column->addWidget(new ModeSwitch(once.model, page));
    sheet.caption("Duration dial at 5:00 and at 1:30:00");
    // The dial takes seconds: 300 is 5:00 and 5400 is 1:30:00.
    sheet.column->addWidget(new DurationDial(
        300, 10, [](double) {}, page));
    sheet.column->addWidget(new DurationDial(
        5400, 10, [](double) {}, page));
}

void previews(SheetPage& sheet)
{
    auto* page = sheet.page.get();
    // Builds one planned timer. Ids count up from 0 within a row, and a waiting timer follows the
    // id just before its own: planned(1, "break", 300, true) follows timer 0. The first timer of a
    // row therefore must not ask to wait.
    auto planned = [](int id, std::string name, double seconds, bool after = false) {
        PlannedTimer t;
        t.id = id;
        t.name = std::move(name);
        t.seconds = seconds;
        t.afterPrevious = after;
        if (after) t.follows = id - 1;
        return t;
    };
    sheet.caption("Sentence preview: reading, two timers, one waiting");
    sheet.column->addWidget(new SentencePreviewRow({ true, {} }, page));
    sheet.column->addWidget(new SentencePreviewRow(
        { false, { planned(0, sheet.name("Tea"), 180), planned(1, sheet.name("Pasta"), 660) } }, page));
    sheet.column->addWidget(
        new SentencePreviewRow({ false, { planned(0, "focus", 1500), planned(1, "break", 300, true) } }, page));
    sheet.caption("Wrapping onto a second line");
    // Four timers at once, more than the 320 logical pixels of the column are meant to hold on one
    // line.
    sheet.column->addWidget(
        new SentencePreviewRow({ false,
                                   { planned(0, sheet.name("Tea"), 180), planned(1, sheet.name("Pasta"), 660),
                                       planned(2, sheet.name("Rice"), 720), planned(3, "eggs", 90) } },
            page));
    sheet.caption("Quick presets, 10 min queued, then one being edited");
    sheet.state.queuedSeconds = 600;
    sheet.column->addWidget(new PresetChipsRow(
        sheet.shot.model, sheet.state, [] { return std::nullopt; }, page));
    sheet.editing.queuedSeconds = 600;
    // Picks the last preset as the one being edited; back() requires the list to hold at least
    // one. The id has to come from the model the row is built on, or no chip would match.
    sheet.editing.editingPresetID = sheet.shot.model->presets().presets.get().back().id;
    sheet.column->addWidget(new PresetChipsRow(
        sheet.shot.model, sheet.editing, [] { return std::nullopt; }, page));
}

} // namespace

// The language is switched before the page exists, since the captions and views take their texts
// while they are built. It stays switched after the call. The page itself is gone on return; only
// the image is handed out.
QImage CardsGallery::render(Sheet sheet, Appearance appearance, const std::string& language, qreal devicePixelRatio)
{
    TextTables::setCurrentLanguage(languageFromCode(language));
    SheetPage page(appearance, language);
    switch (sheet) {
    case Sheet::live:
        liveCards(page);
        break;
    case Sheet::done:
        doneCards(page);
        break;
    case Sheet::timesUp:
        timesUpCards(page);
        break;
    case Sheet::hero:
        heroes(page);
        break;
    case Sheet::rows:
        rows(page);
        break;
    case Sheet::clouds:
        clouds(page);
        break;
    case Sheet::running:
        runningCards(page);
        break;
    case Sheet::idle:
        idleViews(page);
        break;
    case Sheet::preview:
        previews(page);
        break;
    }
    return page.render(devicePixelRatio);
}

// Writes two files per sheet, such as "cards-live-dark.png", and goes on after a failure so that
// one bad file does not cost the rest. The error from creating the folder is not looked at:
// without a folder the saves fail and the answer is false anyway.
bool CardsGallery::writeAll(const std::filesystem::path& folder, const std::string& language, qreal devicePixelRatio)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    const std::pair<Sheet, const char*> sheets[] { { Sheet::live, "cards-live" }, { Sheet::done, "cards-done" },
        { Sheet::timesUp, "cards-timesup" }, { Sheet::hero, "cards-hero" }, { Sheet::rows, "cards-rows" },
        { Sheet::clouds, "cards-clouds" }, { Sheet::running, "pomodoro-running" }, { Sheet::idle, "pomodoro-idle" },
        { Sheet::preview, "composer-preview" } };
    for (auto [sheet, sheetName] : sheets)
        for (auto [appearance, look] :
            { std::pair { Appearance::light, "light" }, std::pair { Appearance::dark, "dark" } }) {
            const auto file = folder / (std::string(sheetName) + "-" + look + ".png");
            // The save stands before "&& ok" so that it still runs once ok is false.
            ok = render(sheet, appearance, language, devicePixelRatio).save(QString::fromStdString(file.string()))
                && ok;
        }
    return ok;
}

} // namespace bexo
