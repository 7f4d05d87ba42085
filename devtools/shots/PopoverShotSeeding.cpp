/*
 * Fills one shot's model in two steps: prepare settles the first-run flags and writes journal
 * entries, and seed applies a single recipe. Journal runs get dates counted back from `now`, while
 * timers reach their state by being started and then having the shot's clock advanced, so the
 * order of starts, pauses and advances within a recipe decides what is shown. The timer helpers
 * work on whichever timer has the focus, which is the state those steps share.
 */
#include "devtools/shots/PopoverShotSeeding.h"

#include <array>

#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalPending.h"

namespace bexo {

namespace {

constexpr double kDay = 86400;
constexpr double kPomodoroSeconds = 1500;

// Entries on each earlier day, from six days ago to yesterday.
constexpr std::array<int, 6> kEntriesPerDay { 2, 4, 1, 3, 5, 2 };

std::array<std::string, 3> sampleNames(const std::string& language)
{
    if (language == "es") return { "Informe", "Correo", "Diseño" };
    return { "Report", "Inbox", "Design" };
}

std::string reflectionText(const std::string& language)
{
    if (language == "es") return "Terminé el borrador largo del informe";
    return "Finished the long draft of the report";
}

// Begins a run due at `end` and closes it there.
std::optional<JournalEntry> recordRun(
    TimerModel& model, JournalKind kind, const std::string& name, double planned, Instant end, bool offer)
{
    // A fresh ID pairs this begin with its own finish, so runs recorded one after another stay
    // separate.
    const Uuid timerID = Uuid::random();
    model.journal().begin(
        JournalPending(Uuid::random(), timerID, kind, name, planned, end - planned, end, false, JournalDevice::computer));
    return model.journal().finish(timerID, end, model.calendar(), offer);
}

void recordSampleWeek(TimerModel& model, const std::string& language, Instant now)
{
    const auto names = sampleNames(language);
    for (std::size_t i = 0; i < kEntriesPerDay.size(); ++i) {
        // i = 0 lies six days back and i = 5 is one day back; the 6 here has to match the length
        // of kEntriesPerDay.
        const Instant day = now - static_cast<double>(6 - i) * kDay;
        // Ends lie 1800 s apart and runs last 1500 s, which leaves 300 s between neighbours. A day
        // of five uses the three names in turn, then the first two again.
        for (int j = 0; j < kEntriesPerDay[i]; ++j)
            recordRun(model, JournalKind::pomodoro, names[static_cast<std::size_t>(j) % 3], kPomodoroSeconds,
                day - j * 1800.0, false);
    }
    // Seconds before `now` at which each run ends. The latest ends at 120, clear of the 60 s "Tea"
    // run that prepare adds, which ends at `now`.
    const std::array<double, 3> todayEnds { 120, 1920, 3720 };
    for (std::size_t k = 0; k < todayEnds.size(); ++k)
        recordRun(model, JournalKind::pomodoro, names[k], kPomodoroSeconds, now - todayEnds[k], false);
    // Today's water: five of eight glasses.
    model.journal().setWater(5, 8, now, std::nullopt, model.calendar());
}

void armFocused(TimerModel& model, double seconds)
{
    // The focused timer is used without a check, so the model must have one here.
    model.focused()->arm(seconds);
    model.storedTimers().persist();
}

// A new running timer of `seconds`, named with its sample name.
void startNamed(ShotModel& shot, double seconds, const std::string& name)
{
    TimerModel& model = *shot.model;
    model.startNew(seconds);
    // Must follow startNew: the focus is then on the new timer, and the name would otherwise go to
    // the one focused before.
    model.focused()->name = text::trimmed(name);
    model.storedTimers().persist();
}

} // namespace

std::size_t PopoverShotSeeding::prepare(
    ShotModel& shot, const PopoverShotPlan& plan, const std::string& language, Instant now)
{
    TimerModel& model = *shot.model;
    model.onboarding().welcomeSeen = true;
    model.onboarding().newLookWelcomeSeen = true;
    model.onboarding().newLookNoteSeen = plan.newLookNoteSeen;
    model.onboarding().featuresNoteSeen = true;
    // Stored in the shot's own suite only; nothing reaches the desktop's notifications.
    model.settings().notificationsEnabled = false;
    model.settings().bexoTalks = false;

    if (plan.journalSample) recordSampleWeek(model, language, now);
    const auto tea = recordRun(model, JournalKind::timer, shotName("Tea", language), 60, now, true);
    // When finish gave no entry there is no id to attach the reflection to, so the step is
    // skipped.
    if (plan.journalSample && tea) {
        model.journal().saveReflection(tea->id, reflectionText(language), now);
        model.journalLink().dismissReflection(std::nullopt);
    }
    // Counted last, so the sample runs and the "Tea" run are included.
    return model.journal().snapshot().entries.size();
}

void PopoverShotSeeding::seed(ShotModel& shot, PopoverShotSeed recipe, const std::string& language, Instant now)
{
    TimerModel& model = *shot.model;
    switch (recipe) {
    case PopoverShotSeed::none:
        return;
    case PopoverShotSeed::idleOnce:
        model.onboarding().idleOnce = true;
        return;
    case PopoverShotSeed::running:
        model.settings().confirmOnRelease = false;
        armFocused(model, 300);
        model.start(model.focused()->id, shotName("Tea", language));
        return;
    case PopoverShotSeed::ringing:
        model.settings().confirmOnRelease = false;
        armFocused(model, 60);
        model.start(model.focused()->id, shotName("Tea", language));
        // One second past the 60 s armed above, so the timer has run out.
        shot.advance(61);
        return;
    case PopoverShotSeed::pomodoro:
        model.startPomodoro();
        shot.advance(450);
        return;
    case PopoverShotSeed::awake: {
        // The clock is not advanced for this recipe. The run below is placed by date instead: 1500
        // s long, due to end 3000 s before `now`.
        model.keepAwake().choose(KeepAwakeMode::untilOff);
        // A Pomodoro run begun and never finished.
        model.journal().begin(JournalPending(Uuid::random(), Uuid::random(), JournalKind::pomodoro, "Focus",
            kPomodoroSeconds, now - 4500, now - 3000, false, JournalDevice::computer));
        return;
    }
    case PopoverShotSeed::rows:
        model.settings().confirmOnRelease = false;
        model.intention = shotName("Onboarding copy", language);
        model.startPomodoro();
        startNamed(shot, 600, shotName("Tea", language));
        startNamed(shot, 240, shotName("Laundry", language));
        // Pauses "Laundry", which has the focus only until the next startNamed. Being paused
        // before the clock moves, it keeps its full 240 s.
        model.pause(model.focusedID.get());
        startNamed(shot, 30, shotName("Eggs", language));
        // Runs "Eggs" out by one second and leaves "Tea" with 569 of its 600 s.
        shot.advance(31);
        // The focus was left on "Eggs", the last timer started; this hands it to the first slot
        // with an active Pomodoro.
        for (const auto& slot : model.slots.get())
            if (slot->pomodoroActive.get()) {
                model.focus(*slot);
                break;
            }
        return;
    case PopoverShotSeed::several:
        model.settings().confirmOnRelease = false;
        armFocused(model, 372);
        model.start(model.focused()->id, shotName("Eggs", language));
        model.intention = shotName("Onboarding copy", language);
        model.startPomodoro();
        return;
    }
}

} // namespace bexo
