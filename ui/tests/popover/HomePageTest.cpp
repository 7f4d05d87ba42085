#include <gtest/gtest.h>

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include "QtTestApplication.h"
#include "app/dictation/FieldDictationSession.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/cards/SentencePreviewRow.h"
#include "ui/cards/TimesUpCard.h"
#include "ui/field/DurationEditor.h"
#include "ui/field/DurationTextField.h"
#include "ui/pomodoro/DurationDial.h"
#include "ui/pomodoro/PomodoroCard.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/ComposerView.h"
#include "ui/popover/HomePage.h"
#include "ui/popover/PresetChipsRow.h"
#include "ui/popover/QueuedClockView.h"
#include "ui/popover/SpeechStatusLineView.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;
using bexo::testing::AppScope;

namespace {

// The popover's menu view on a throwaway model, shown offscreen.
struct Popover {
    AppScope scope;
    ShotModel shot = ShotModel::make("home-page-test");
    std::unique_ptr<PopoverView> view;

    explicit Popover(PopoverView::Options options = {}) { open(std::move(options)); }
    void open(PopoverView::Options options = {})
    {
        view.reset();
        options.speech = speech;
        view = std::make_unique<PopoverView>(shot.model, std::move(options));
        view->show();
        QApplication::setActiveWindow(view.get());
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 12; ++i) QApplication::processEvents();
    }
    HomePage& home() { return *view->homePage(); }
    std::shared_ptr<FieldDictationSession> speech;
};

// A dictation session on the model's own clock and scheduler, with no
// speech services: only its flags and hooks are driven.
std::shared_ptr<FieldDictationSession> dictationOver(const ShotModel& shot)
{
    FieldDictationSession::Dependencies deps;
    deps.scheduler = std::shared_ptr<Scheduler>(shot.model, &shot.model->scheduler());
    deps.clock = std::shared_ptr<const Clock>(shot.model, &shot.model->clock());
    deps.postToMain = [](std::function<void()> work) { work(); };
    return FieldDictationSession::make(std::move(deps));
}

// The stored slot once the save this turn owes is made.
std::optional<TimerSnapshot> storedSlot(const ShotModel& shot, const Uuid& id)
{
    shot.model->storedTimers().flush();
    const auto stored = StoredTimers::load(*shot.suite);
    if (!stored) return std::nullopt;
    for (const TimerSnapshot& s : stored->slots)
        if (s.id == id) return s;
    return std::nullopt;
}

void typeIntoEditor(DurationEditor* editor, const QString& text)
{
    ASSERT_TRUE(editor);
    DurationTextField* field = editor->field();
    ASSERT_TRUE(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

void typeIntoCard(RunningTimerCard& card, const QString& text)
{
    card.openEditor();
    typeIntoEditor(card.findChild<DurationEditor*>(), text);
}

// The composer's length as a user reaches it: the idle timer's card, or,
// while a timer runs, the queued clock behind "New timer"; clicked, then
// typed into.
void clickAndType(Popover& popover, const QString& text)
{
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer);
    QWidget* clock = composer->card() ? static_cast<QWidget*>(composer->card()) : composer->queuedClock();
    ASSERT_TRUE(clock);
    QTest::mouseClick(clock, Qt::LeftButton, {}, QPoint(60, clock->height() / 2));
    popover.settle();
    auto* editor = clock->findChild<DurationEditor*>();
    typeIntoEditor(editor, text);
    popover.settle();
}

// With nothing running, or with a timer running and "New timer" open.
void openComposer(Popover& popover, bool timerRuns)
{
    popover.shot.model->onboarding().idleOnce = true;
    if (timerRuns) popover.shot.model->startNew(600);
    popover.open();
    if (!timerRuns) return;
    ASSERT_TRUE(popover.home().newTimerLink());
    QTest::mouseClick(popover.home().newTimerLink(), Qt::LeftButton);
    popover.settle();
}

} // namespace

TEST(HomePage, NoTimersShowTheIdlePomodoroSetUpAndJustOnceShowsTheComposer)
{
    Popover popover;
    popover.view->setPage(PopoverPage::timers);
    popover.settle();
    HomePage& home = popover.home();
    EXPECT_FALSE(home.bigCard());
    EXPECT_TRUE(home.startPomodoroButton());
    EXPECT_FALSE(home.composer());

    popover.shot.model->onboarding().idleOnce = true;
    popover.settle();
    ASSERT_TRUE(popover.home().composer());
    EXPECT_FALSE(popover.home().startPomodoroButton());
    EXPECT_TRUE(popover.home().composer()->card()); // the idle timer's bare card
}

// The whole road as a user takes it: open the popover, type "25", press
// Start. A 25-minute timer runs, is stored and heads the home page.
TEST(HomePage, TypingALengthAndStartRunsItStoresItAndListsIt)
{
    Popover popover;
    popover.shot.model->onboarding().idleOnce = true;
    popover.open();
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer && composer->card());
    const Uuid id = composer->card()->slot().id;
    typeIntoCard(*composer->card(), "25");
    QTest::mouseClick(composer->startButton(), Qt::LeftButton);
    popover.settle();

    const auto slot = popover.shot.model->slot(id);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->phase.get(), TimerPhase::running);
    EXPECT_DOUBLE_EQ(slot->armed.get(), 1500);
    const auto stored = storedSlot(popover.shot, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->phase, TimerPhase::running);
    EXPECT_DOUBLE_EQ(stored->armed, 1500);
    auto* card = qobject_cast<PomodoroCard*>(popover.home().bigCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->content().clock, "25:00");
    // Ending the edit did not start a second timer beside it.
    EXPECT_EQ(popover.shot.model->activeTimers().size(), 1u);
    EXPECT_TRUE(popover.home().otherRows().empty());
    // The composer closed behind "New timer".
    EXPECT_TRUE(popover.home().newTimerLink());
    EXPECT_FALSE(popover.home().composer());
}

// While a timer runs, "New timer" shows the queued length as a large
// clock; it takes a click and typing like the idle card, and Return starts
// a new timer of the typed length.
TEST(HomePage, WhileATimerRunsTheNewTimersClockTakesATypedLengthAndReturnStartsIt)
{
    Popover popover;
    openComposer(popover, true);
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer && composer->queuedClock());
    EXPECT_FALSE(composer->card());
    clickAndType(popover, "7");
    ASSERT_TRUE(composer->queuedClock()->editor());
    QTest::keyClick(composer->queuedClock()->editor()->field(), Qt::Key_Return);
    popover.settle();

    auto& model = *popover.shot.model;
    ASSERT_EQ(model.activeTimers().size(), 2u);
    EXPECT_DOUBLE_EQ(model.focused()->armed.get(), 420);
    EXPECT_EQ(model.focused()->phase.get(), TimerPhase::running);
    EXPECT_FALSE(popover.view->state().composerOpen);
}

// A sentence typed into the composer's clock shows its timers in the
// preview row while it is typed, and Return starts them all: on the idle
// card and on the clock behind "New timer" alike.
TEST(HomePage, ATypedSentenceIsPreviewedAndReturnStartsEveryTimer)
{
    for (const bool timerRuns : { false, true }) {
        SCOPED_TRACE(timerRuns ? "a timer runs" : "nothing runs");
        Popover popover;
        openComposer(popover, timerRuns);
        ComposerView* composer = popover.home().composer();
        ASSERT_TRUE(composer);
        clickAndType(popover, "tea 3 and pasta 11");
        const auto& preview = popover.view->state().sentencePreview;
        ASSERT_TRUE(preview);
        ASSERT_EQ(preview->timers.size(), 2u);
        EXPECT_EQ(preview->timers[0].name, "Tea");
        EXPECT_EQ(preview->timers[1].name, "Pasta");
        EXPECT_FALSE(composer->previewRow()->isHidden());

        auto* editor = (composer->card() ? static_cast<QWidget*>(composer->card()) : composer->queuedClock())
                           ->findChild<DurationEditor*>();
        ASSERT_TRUE(editor);
        QTest::keyClick(editor->field(), Qt::Key_Return);
        for (int i = 0; i < 10; ++i) popover.settle();
        std::vector<std::pair<std::string, double>> running;
        for (const auto& slot : popover.shot.model->slots.get())
            if (slot->phase.get() == TimerPhase::running && !slot->name.get().empty())
                running.emplace_back(slot->name.get(), slot->armed.get());
        EXPECT_EQ(running, (std::vector<std::pair<std::string, double>> { { "Tea", 180 }, { "Pasta", 660 } }));
    }
}

// The quick chips mark the length the composer's clock reads, however that
// length came: typed, chosen, or set on the timer elsewhere.
TEST(HomePage, TheQuickChipMarksTheLengthTheClockReads)
{
    Popover popover;
    openComposer(popover, false);
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer && composer->card());
    const auto marked = [&] {
        std::vector<QString> names;
        for (QAbstractButton* chip : composer->chips()->findChildren<QAbstractButton*>())
            if (chip->isVisible() && chip->isChecked()) names.push_back(chip->accessibleName());
        return names;
    };
    auto& model = *popover.shot.model;
    const Uuid shown = composer->card()->slot().id;
    for (const double seconds : { 600.0, 1800.0, 60.0, 300.0 }) {
        model.setLength(shown, seconds);
        popover.settle();
        const auto presets = model.presets().presets.get();
        std::vector<QString> expected;
        for (const TimerPreset& preset : presets)
            if (std::abs(preset.seconds - seconds) < 0.51) expected.push_back(QString::fromStdString(preset.name));
        EXPECT_EQ(marked().size(), expected.size()) << seconds;
    }
}

TEST(HomePage, UndoOfAnAutostartPutsTheTimersBack)
{
    Popover popover;
    popover.shot.model->onboarding().idleOnce = true;
    popover.shot.model->settings().autostartTimers = true;
    popover.open();
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer && composer->card());
    const Uuid id = composer->card()->slot().id;
    typeIntoCard(*composer->card(), "25");
    QTest::keyClick(composer->card()->findChild<DurationTextField*>(), Qt::Key_Return);
    popover.settle();
    ASSERT_EQ(popover.shot.model->slot(id)->phase.get(), TimerPhase::running);
    ASSERT_TRUE(popover.home().undoButton());
    EXPECT_TRUE(popover.home().undoButton()->isVisible());

    QTest::mouseClick(popover.home().undoButton(), Qt::LeftButton);
    popover.settle();
    EXPECT_TRUE(popover.shot.model->activeTimers().empty());
    EXPECT_FALSE(popover.shot.model->slot(id));
    popover.shot.model->storedTimers().flush();
    const auto stored = StoredTimers::load(*popover.shot.suite);
    ASSERT_TRUE(stored);
    for (const TimerSnapshot& s : stored->slots) EXPECT_EQ(s.phase, TimerPhase::idle);
    EXPECT_FALSE(popover.home().bigCard());
    EXPECT_FALSE(popover.home().undoButton());
}

TEST(HomePage, TheBigCardFollowsTheTimersAndTheOthersAreListed)
{
    Popover popover;
    auto& model = *popover.shot.model;
    model.startNew(600);
    model.startNew(240);
    const Uuid second = model.focusedID.get();
    popover.open();
    // The focused one leads; the other is listed as number 2.
    auto* card = qobject_cast<PomodoroCard*>(popover.home().bigCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(popover.home().otherRows().size(), 1u);
    ASSERT_TRUE(popover.home().list());

    // A finished timer takes the big card as time's up.
    popover.shot.advance(241);
    popover.settle();
    EXPECT_EQ(model.slot(second)->phase.get(), TimerPhase::finished);
    EXPECT_TRUE(qobject_cast<TimesUpCard*>(popover.home().bigCard()));
    EXPECT_EQ(popover.home().otherRows().size(), 1u);
}

TEST(HomePage, NewTimerOpensTheComposerAndStartMakesAnotherTimer)
{
    Popover popover;
    popover.shot.model->startNew(600);
    popover.open();
    ASSERT_TRUE(popover.home().newTimerLink());
    QTest::mouseClick(popover.home().newTimerLink(), Qt::LeftButton);
    popover.settle();
    EXPECT_TRUE(popover.view->state().composerOpen);
    EXPECT_TRUE(popover.shot.model->onboarding().idleOnce.get());
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer);
    // The dial sets the next timer's length.
    composer->dial()->moveTo(composer->dial()->currentStep() + 1);
    const double next = popover.view->state().queuedSeconds;
    QTest::mouseClick(composer->startButton(), Qt::LeftButton);
    popover.settle();
    EXPECT_EQ(popover.shot.model->activeTimers().size(), 2u);
    EXPECT_DOUBLE_EQ(popover.shot.model->focused()->armed.get(), next);
    EXPECT_FALSE(popover.view->state().composerOpen);
}

// While a Pomodoro runs the composer shows an idle plain timer; a chip sets
// that timer's length and Start starts what the card showed.
TEST(HomePage, AChipWhileAPomodoroRunsSetsTheShownCardAndStartAgrees)
{
    Popover popover;
    auto& model = *popover.shot.model;
    model.startPomodoro();
    popover.open();
    ASSERT_TRUE(popover.home().newTimerLink());
    QTest::mouseClick(popover.home().newTimerLink(), Qt::LeftButton);
    popover.settle();
    ComposerView* composer = popover.home().composer();
    ASSERT_TRUE(composer && composer->card());
    const auto presets = model.presets().presets.get();
    const TimerPreset chosen = presets.at(1);
    composer->chips()->select(chosen);
    popover.settle();
    EXPECT_DOUBLE_EQ(composer->card()->slot().armed.get(), chosen.seconds);
    QTest::mouseClick(composer->startButton(), Qt::LeftButton);
    popover.settle();
    EXPECT_DOUBLE_EQ(model.focused()->armed.get(), chosen.seconds);
    EXPECT_EQ(model.focused()->phase.get(), TimerPhase::running);
}

TEST(HomePage, TheSpeechLineFollowsTheDictationFlagsAndDismissClearsItsOwn)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("home-page-speech");
    auto speech = dictationOver(shot);
    shot.model->onboarding().idleOnce = true;
    PopoverView::Options options;
    options.speech = speech;
    PopoverView view(shot.model, options);
    view.setPage(PopoverPage::timers);
    QApplication::processEvents();
    SpeechStatusLineView* line = view.homePage()->composer()->speechLine();
    EXPECT_FALSE(line->line());

    speech->showDictationOff = true;
    speech->showAccessLine = true;
    speech->changed.emit();
    ASSERT_TRUE(line->line());
    EXPECT_EQ(line->line()->kind, SpeechStatusLine::Kind::dictationOff);
    auto buttons = line->buttons();
    ASSERT_EQ(buttons.size(), 1u); // the speech model is a package: nothing to open
    QTest::mouseClick(buttons[0], Qt::LeftButton); // Dismiss
    EXPECT_FALSE(speech->showDictationOff);
    EXPECT_TRUE(speech->showAccessLine);
    ASSERT_TRUE(line->line());
    EXPECT_EQ(line->line()->kind, SpeechStatusLine::Kind::access);
}

// A notification warning coming in while the user types a length shows
// above the page and leaves the composer's open field as it was.
TEST(HomePage, AWarningArrivingWhileTypingKeepsTheField)
{
    Popover popover;
    popover.shot.model->onboarding().idleOnce = true;
    popover.open();
    HomePage* home = &popover.home();
    ComposerView* composer = home->composer();
    ASSERT_TRUE(composer && composer->card());
    typeIntoCard(*composer->card(), "12");
    auto* notifications = dynamic_cast<MemoryNotificationService*>(&popover.shot.model->notifications());
    ASSERT_TRUE(notifications);
    notifications->present(NotificationAuthorization::denied, "Notifications are off.");
    popover.settle();
    EXPECT_EQ(popover.view->homePage(), home);
    EXPECT_EQ(home->composer(), composer);
    EXPECT_TRUE(composer->card()->editingLength());
    EXPECT_EQ(composer->card()->findChild<DurationEditor*>()->text(), "12");
}

// The other timers scroll inside the room the rest of the popover leaves
// them (600 points at most, never under 64); a few all show.
TEST(HomePage, TheListScrollsInsideTheRoomTheRestLeavesIt)
{
    // 500 points of screen leave the popover 460, less than what stands
    // around the list; 800 and 2000 leave it its cap of 600.
    for (const double screen : { 500.0, 800.0, 2000.0 }) {
        PopoverView::Options options;
        options.visibleScreenHeight = [screen] { return std::optional<double>(screen); };
        Popover popover;
        for (int i = 0; i < 8; ++i) popover.shot.model->startNew(60.0 * (i + 1));
        popover.open(options);
        popover.settle();
        QScrollArea* list = popover.home().list();
        ASSERT_TRUE(list);
        const int natural = list->widget()->sizeHint().height();
        const int room = int(std::min(screen - 40, 600.0));
        const int outside = popover.view->sizeHint().height() - list->height();
        EXPECT_LT(list->height(), natural) << screen;
        EXPECT_NEAR(list->height(), std::max(room - outside, 64), 2) << screen;
        // Where the room holds more than the floor, the list takes all of
        // it: the popover as it now stands fills its room, not less.
        if (room - outside > 64) {
            EXPECT_NEAR(popover.view->sizeHint().height(), room, 2) << screen;
        }
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }
    // Two other timers fit.
    Popover few;
    few.shot.model->startNew(60);
    few.shot.model->startNew(120);
    few.shot.model->startNew(180);
    few.open();
    QScrollArea* list = few.home().list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->height(), list->widget()->sizeHint().height());
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The mic's road: while dictation wants to listen, the composer's card
// holds its field open (arming it) for the words to come.
TEST(HomePage, DictationAboutToListenOpensTheComposersField)
{
    AppScope scope;
    ShotModel shot = ShotModel::make("home-page-dictation");
    auto speech = dictationOver(shot);
    shot.model->onboarding().idleOnce = true;
    PopoverView::Options options;
    options.speech = speech;
    PopoverView view(shot.model, options);
    view.setPage(PopoverPage::timers);
    QApplication::processEvents();
    RunningTimerCard* card = view.homePage()->composer()->card();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->editingLength());

    speech->isWantsListen = true;
    speech->changed.emit();
    EXPECT_TRUE(card->editingLength());
    EXPECT_TRUE(card->holdsSentence());
}
