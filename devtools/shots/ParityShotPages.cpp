/*
 * Holds the table of pages that the parity set draws and the state they all start from. The parity
 * writer makes a fresh model for each page, calls prepare on it and then the page's own set-up, so
 * a set-up states only what differs and may undo part of what prepare did. The set-ups keep no
 * state of their own and act on the model handed to them, so one table serves every language.
 */
#include "devtools/shots/ParityShotPages.h"

#include "app/model/TimerModel.h"
#include "ui/journal/ParkThought.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

// One own drink of that name and size, made the default; the goal set in
// millilitres; the drink logged `times` times.
void sampleBottle(ShotModel& shot, const std::string& name, int milliliters, int times)
{
    TimerModel& model = *shot.model;
    model.onboarding().idleOnce = false;
    const Drink drink { Uuid::random(), name, milliliters };
    // The list goes in before the default, because the default is given as the id of a drink in
    // that list.
    model.water().setDrinks({ drink });
    model.water().setDefaultDrink(drink.id);
    model.water().setGoalMilliliters(12500);
    for (int i = 0; i < times; ++i) model.water().logDrink();
}

void runningPomodoro(ShotModel& shot)
{
    shot.model->startPomodoro();
    // Moves the shot's clock on, so the page shows a Pomodoro under way and not one just begun.
    shot.advance(300);
}

} // namespace

// For example, the page "onb-3" in "es" gives "parity-onb-3-es.png".
std::string ParityShotPage::imageName(const std::string& language) const
{
    return "parity-" + name + "-" + language + ".png";
}

const std::vector<ParityShotPage>& ParityShotPages::all()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::vector<ParityShotPage> pages = [] {
        std::vector<ParityShotPage> list;
        // Steps 0 to 8 give nine pages, "onb-0" to "onb-8", half of the set.
        for (int step = 0; step <= 8; ++step)
            list.push_back({ "onb-" + std::to_string(step), step,
                [](ShotModel& shot) {
                    // This works only after prepare, which marks the welcome as seen.
                    shot.model->onboarding().welcomeSeen = false;
                    shot.model->onboarding().replayingIntro = true;
                },
                std::nullopt });
        list.push_back({ "idle-water", std::nullopt,
            [](ShotModel& shot) {
                shot.model->onboarding().idleOnce = false;
                shot.model->water().logDrink();
                shot.model->water().logDrink();
            },
            "pomodoro-idle" });
        // Without a kind the menu picks its opening page from the model, so the state made here
        // decides what is shown.
        list.push_back({ "focus-park", std::nullopt,
            [](ShotModel& shot) {
                shot.model->intention = std::string("Write the report");
                runningPomodoro(shot);
            },
            std::nullopt });
        list.push_back({ "water-stanley", std::nullopt, [](ShotModel& shot) { sampleBottle(shot, "Stanley", 1200, 1); },
            "pomodoro-idle" });
        list.push_back({ "water-long", std::nullopt,
            [](ShotModel& shot) { sampleBottle(shot, "Hydro Flask wide mouth", 1250, 9); }, "pomodoro-idle" });
        list.push_back(
            { "water-bottle", std::nullopt, [](ShotModel& shot) { sampleBottle(shot, "", 710, 1); }, "pomodoro-idle" });
        list.push_back({ "whatsnew-021", std::nullopt,
            [](ShotModel& shot) { shot.model->onboarding().featuresNoteSeen = false; }, "whatsnew" });
        // The fifth value fills parkedThought; entries that stop at the kind leave it empty.
        list.push_back({ "focus-park-open", std::nullopt, [](ShotModel& shot) { runningPomodoro(shot); }, std::nullopt,
            "Call the dentist" });
        list.push_back({ "break-plus5", std::nullopt,
            [](ShotModel& shot) {
                shot.model->startPomodoro();
                // Skipping the work phase leads into the break. The Pomodoro has to be started
                // first, since focused() is dereferenced here.
                shot.model->skipPhase(shot.model->focused()->id);
                shot.advance(40);
            },
            std::nullopt });
        list.push_back({ "water-settings", std::nullopt,
            [](ShotModel& shot) {
                shot.model->water().setDrinks({ { Uuid::random(), "Stanley", 1200 }, { Uuid::random(), "", 500 } });
                // Logs by amount, matching the 1200 ml bottle, as no default drink is chosen on
                // this page.
                shot.model->water().logDrink(1200);
            },
            "settings-sub-reminders" });
        return list;
    }();
    return pages;
}

void ParityShotPages::prepare(ShotModel& shot)
{
    TimerModel& model = *shot.model;
    model.onboarding().welcomeSeen = true;
    model.onboarding().newLookWelcomeSeen = true;
    model.onboarding().newLookNoteSeen = true;
    model.onboarding().featuresNoteSeen = true;
    // Stored in the shot's own suite: the desktop's notifications stay.
    model.settings().notificationsEnabled = false;
    model.settings().breakScreen = false;
    model.settings().bexoTalks = false;
}

} // namespace bexo
