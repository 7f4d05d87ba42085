/*
 * Puts the home page into five states and writes each as a PNG in light and in dark, ten files in
 * all. For each picture render() makes a fresh model, prepares it, builds a popover on it, brings
 * the home page into its state and lets the frame settle before taking the image. The forced
 * appearance and the current language are set through static calls rather than on one view, so
 * they are in place before the view is built, and writeAll() lifts the forced appearance at the
 * end.
 */
#include "devtools/shots/gallery/HomeGallery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include "app/dictation/FieldDictationSession.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/ComposerView.h"
#include "ui/popover/HomePage.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

// speech and list are set up wholly before the popover is built, preview and miss wholly after it.
// undo needs both: its settings before, its started timer after.
enum class State { preview, speech, miss, undo, list };

// With `after` set, the last value is the id just below this one: planned(1, "Eggs", 420, true)
// points at timer 0. Such a timer therefore needs its predecessor in the same preview.
PlannedTimer planned(int id, const std::string& name, double seconds, bool after = false)
{
    return { id, name, seconds, after, after ? std::optional<int>(id - 1) : std::nullopt };
}

void settleEvents()
{
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::optional<std::string> render(State state, Appearance appearance, const std::string& language)
{
    ThemeColors::forceAppearance(appearance);
    TextTables::setCurrentLanguage(languageFromCode(language));
    ShotModel shot = ShotModel::make("bexo.home.gallery");
    auto& model = *shot.model;
    model.onboarding().welcomeSeen = true;
    model.onboarding().newLookWelcomeSeen = true;
    model.onboarding().newLookNoteSeen = true;
    model.onboarding().featuresNoteSeen = true;
    model.settings().notificationsEnabled = false;
    model.onboarding().idleOnce = true;

    std::shared_ptr<FieldDictationSession> speech;
    if (state == State::speech) {
        FieldDictationSession::Dependencies deps;
        // These pointers share ownership of the whole model while pointing at a part of it, so the
        // scheduler and the clock can't go away while the session still holds them.
        deps.scheduler = std::shared_ptr<Scheduler>(shot.model, &model.scheduler());
        deps.clock = std::shared_ptr<const Clock>(shot.model, &model.clock());
        // Work runs at once on the calling thread instead of being queued.
        deps.postToMain = [](std::function<void()> work) { work(); };
        speech = FieldDictationSession::make(std::move(deps));
        speech->showDictationOff = true;
    }
    if (state == State::undo) {
        model.settings().autostartTimers = true;
        model.settings().confirmOnRelease = false;
    }
    if (state == State::list)
        for (const auto& [name, seconds] : { std::pair { "Tea", 180.0 }, std::pair { "Eggs", 420.0 },
                 std::pair { "Laundry", 2400.0 }, std::pair { "Report", 1500.0 } }) {
            // The name below goes to whichever timer is focused, so this relies on startNew()
            // leaving the new timer focused. Lengths are in seconds: 2400 is 40 minutes.
            model.startNew(seconds);
            model.focused()->name = shotName(name, language);
        }
    PopoverView::Options options;
    // The list as the app shows it, in its scroll area.
    if (state != State::list) options.still = std::make_shared<StillPicture>(StillPicture { .page = "home" });
    options.speech = speech;
    auto view = std::make_unique<PopoverView>(shot.model, options);
    PopoverView* menu = view.get();
    menu->setPage(PopoverPage::timers);
    HomePage* home = menu->homePage();
    // Without a home page there is no picture, and writeAll() reports the empty result as a
    // failure.
    if (!home) return std::nullopt;
    switch (state) {
    case State::preview:
        if (ComposerView* composer = home->composer())
            composer->takePreview(SentencePreview { false,
                { planned(0, shotName("Tea", language), 180), planned(1, shotName("Eggs", language), 420, true) } });
        break;
    case State::miss:
        if (ComposerView* composer = home->composer()) composer->noteMiss();
        break;
    case State::undo: {
        // The timer is kept from before the start, so the length, the start and finishAutostart()
        // all concern the same one, even if the focus moves. 1500 seconds are 25 minutes.
        const auto shown = model.focused();
        model.setLength(shown->id, 1500);
        model.start(shown->id, shotName("Tea", language));
        home->finishAutostart({ shown->id });
        break;
    }
    case State::speech:
    case State::list:
        break;
    }
    ShotFrame frame(std::move(view), PopoverView::kWidth, appearance, QLocale(QString::fromStdString(language)));
    // Two rounds, so that work set off by the first settling can run before the image is taken.
    settleEvents();
    frame.settle();
    settleEvents();
    frame.settle();
    return ShotImage::png(frame, 2, true);
}

} // namespace

bool HomeGallery::writeAll(const std::filesystem::path& folder, const std::string& language)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    const std::pair<State, const char*> states[] { { State::preview, "preview" }, { State::speech, "speech" },
        { State::miss, "miss" }, { State::undo, "undo" }, { State::list, "list" } };
    for (auto [state, name] : states)
        for (auto [appearance, look] :
            { std::pair { Appearance::light, "light" }, std::pair { Appearance::dark, "dark" } }) {
            const auto png = render(state, appearance, language);
            QFile file(QString::fromStdString((folder / (std::string("home-") + name + "-" + look + ".png")).string()));
            // A missing picture stops the chain before the file is opened, so no empty file is
            // left for it. A short write counts as a failure too, and `ok` comes last so that one
            // failure doesn't skip the pictures after it.
            ok = png && file.open(QIODevice::WriteOnly)
                && file.write(png->data(), qint64(png->size())) == qint64(png->size()) && ok;
        }
    // The last picture was dark; without this the forced appearance would outlast the gallery.
    ThemeColors::forceAppearance(std::nullopt);
    return ok;
}

} // namespace bexo
