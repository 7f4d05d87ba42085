// Renders the welcome flow's nine steps (with the mascot and with the
// symbols), the other forms of the permissions and water steps, and both
// what's-new lists, light and dark, for looking at them:
//   bexo-onboarding-shots <directory> <language>
// writes onboarding-<step>[-<variant>][-dark]-<language>.png and
// whatsnew-<soft|021>[-dark]-<language>.png.

#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

#include "app/services/LoginItemStore.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "platform/AtomicFile.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/onboarding/WelcomeFlow.h"
#include "ui/onboarding/WhatsNew.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// The cast isn't checked at run time: it relies on ShotModel::make giving the model a
// MemoryNotificationService. Change both together.
MemoryNotificationService& centreOf(ShotModel& shot)
{
    return static_cast<MemoryNotificationService&>(shot.model->notifications());
}

// Any language other than "es" gets British English. This goes to the flow's own locale hook; the
// frame around it gets a QLocale made from the bare language code.
std::string localeOf(const std::string& language)
{
    return language == "es" ? "es_ES" : "en_GB";
}

// One picture to take. main fills it by position and leaves off the tail, so the order of the
// fields matters and a new one belongs at the end with a default.
struct Shot {
    std::string name;
    // From 0 to 8. Not read when whatsNew is set.
    int step = 0;
    bool mascot = true;
    // The notification status the permissions step reads, and a login warning.
    NotificationAuthorization status = NotificationAuthorization::notDetermined;
    bool loginWarning = false;
    // The water log holds a default bottle (the step counts bottles).
    bool bottle = false;
    // Draws a what's-new list in place of the flow; the step, status, warning and bottle then have
    // no effect.
    bool whatsNew = false;
    // Picks which of the two lists is shown, through the note flags set in view.
    bool softList = false;
};

// Sets up the model for the shot and then builds the widget, in that order, so the widget starts
// from the finished state. The caller owns the result; the model in shot has to outlive it.
std::unique_ptr<QWidget> view(ShotModel& shot, const Shot& s, const std::string& language)
{
    TimerModel& model = *shot.model;
    model.settings().showBexo = s.mascot;
    if (s.whatsNew) {
        model.onboarding().welcomeSeen = true;
        // The soft list is the one for a person who hasn't seen the new look note. With softList
        // false that note counts as seen, and the features note alone is left.
        model.onboarding().newLookNoteSeen = !s.softList;
        model.onboarding().featuresNoteSeen = false;
        // Inside the popover's margins, as the home page shows it.
        auto page = std::make_unique<QWidget>();
        auto* margins = new QVBoxLayout(page.get());
        margins->setContentsMargins(20, 18, 20, 18);
        // The layout hands the list to the page as its child, so the bare new is cleaned up with
        // the page.
        margins->addWidget(new WhatsNew(
            shot.model, [] {}, [] {}));
        return page;
    }
    model.onboarding().replayingIntro = true;
    model.reminders().setWaterOn(true);
    // The status must be there before the flow is built below, since the permissions step reads
    // it.
    centreOf(shot).present(s.status, std::nullopt);
    if (s.bottle) {
        const Drink flask { Uuid::random(), "", 750 };
        model.water().setDrinks({ flask });
        // The default is named by its id, so the drink has to be in the list first. With 750 ml in
        // the bottle, the goal of 2250 ml makes three bottles.
        model.water().setDefaultDrink(flask.id);
        model.water().setGoalMilliliters(2250);
    }
    WelcomeFlow::Hooks hooks;
    // The step, settled.
    hooks.still = std::make_shared<StillPicture>(StillPicture { .welcomeStep = s.step });
    bool loginOn = false;
    // Reports the login item as off, and the setter below does nothing, so taking pictures never
    // changes the computer's login items.
    hooks.login.isEnabled = [loginOn] { return loginOn; };
    hooks.login.setEnabled = [](bool) {};
    if (s.loginWarning)
        hooks.login.warning = [] { return std::optional<std::string>(LoginItemStore::updateFailedWarning()); };
    hooks.onRelayout = [] {};
    hooks.locale = localeOf(language);
    return std::make_unique<WelcomeFlow>(shot.model, std::move(hooks));
}

} // namespace

// Lists the shots first and then draws each one in light and dark, with a new model every time.
// There are 17 step pictures and 7 special ones, so a full run gives 24 × 2 = 48 files.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-onboarding-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    ensureDirectory(directory, 0755);

    std::vector<Shot> shots;
    for (int step = 0; step <= 8; ++step) {
        shots.push_back({ "onboarding-" + std::to_string(step), step, true });
        // Step 0 is drawn with the mascot only; steps 1 to 8 get a second picture with the
        // symbols.
        if (step > 0) shots.push_back({ "onboarding-" + std::to_string(step) + "-symbol", step, false });
    }
    shots.push_back({ "onboarding-5-bottle", 5, true, NotificationAuthorization::notDetermined, false, true });
    // The true here is the login warning, so this picture shows the refused notifications and that
    // warning together.
    shots.push_back({ "onboarding-7-denied", 7, true, NotificationAuthorization::denied, true });
    shots.push_back({ "onboarding-7-on", 7, true, NotificationAuthorization::authorized });
    shots.push_back({ "onboarding-8-bottle", 8, true, NotificationAuthorization::notDetermined, false, true });
    shots.push_back({ "whatsnew-soft", 0, true, {}, false, false, true, true });
    shots.push_back({ "whatsnew-021", 0, true, {}, false, false, true, false });
    shots.push_back({ "whatsnew-021-nomascot", 0, false, {}, false, false, true, false });

    for (const Shot& s : shots)
        for (const bool dark : { false, true }) {
            const Appearance appearance = dark ? Appearance::dark : Appearance::light;
            ThemeColors::forceAppearance(appearance);
            ShotModel shot = ShotModel::make("bexo.onboarding.shot." + language + "." + s.name);
            // The frame takes over the widget. It is declared after the model and so destroyed
            // before it.
            ShotFrame frame(view(shot, s, language), 360, appearance, QLocale(QString::fromStdString(language)));
            frame.settle();
            // The flow seeds itself once shown; let that land, then measure again.
            QApplication::processEvents();
            frame.settle();
            const std::string name = s.name + (dark ? "-dark" : "");
            const auto png = ShotImage::png(frame, 2, true);
            if (!png) {
                output.failure("SHOT FAILED " + language + " " + name);
                continue;
            }
            output.writeFileOrFrame(directory / (name + "-" + language + ".png"), *png);
        }
    return output.failures() > 0 ? 1 : 0;
}
