// Renders the break and reminder screens to PNGs for looking at them, in
// both appearances and both languages:
//   QT_QPA_PLATFORM=offscreen bexo-screen-shots [folder]
// writes <folder>/<en|es>/<screen>-<light|dark>.png at 1440 × 900.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPixmap>
#include <QResizeEvent>

#include "app/reminders/BreakScreenCopy.h"
#include "app/reminders/ReminderScreenCopy.h"
#include "app/reminders/ReminderTexts.h"
#include "core/design/Accent.h"
#include "core/copy/CoreTexts.h"
#include "core/mascot/MascotArtFile.h"
#include "core/mascot/MascotCue.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Typefaces.h"
#include "ui/screens/BreakScreenView.h"
#include "ui/screens/DesktopBreakScreenPanels.h"
#include "ui/screens/ReminderScreenView.h"

using namespace bexo;

namespace {

constexpr QSize kScreen(1440, 900);

// Fills in what the app would show for this phase. The texts are looked up during the call, so the
// language must be set before it.
BreakScreenContent breakContent(PomodoroPhase phase, bool mascot, bool remark)
{
    BreakScreenContent c;
    c.phase = phase;
    c.ink = accentSoftCoral() ? 0x2B2320 : 0x3B0F0A;
    c.showsBexo = mascot;
    c.line = BreakScreenCopy::line(phase);
    c.nextLabel = BreakScreenCopy::nextLabel(phase, 25, 5, 15);
    c.moreTime = BreakScreenCopy::moreTime(phase);
    // The time left is filled in only when the phase offers more time. The sample is 14:32 for a
    // long break and 4:32 otherwise.
    if (c.moreTime) c.timeLeft = BreakScreenCopy::timeLeft(phase == PomodoroPhase::longBreak ? 14 * 60 + 32 : 4 * 60 + 32);
    c.still = phase == PomodoroPhase::work   ? "bexo-work"
        : phase == PomodoroPhase::shortBreak ? "bexo-break"
                                             : "bexo-long-break";
    if (remark) {
        // One of the mascot's own lines for the moment: a break begins, or
        // focus resumes.
        const MascotMoment slot = phase == PomodoroPhase::work ? MascotMoment::backToIt : MascotMoment::takeABreak;
        const std::vector<MascotCue> cues = MascotCue::matching(slot, 25, false);
        const MascotMood mood = slot == MascotMoment::backToIt ? MascotMood::pouty : MascotMood::cocky;
        // The first cue with the wanted mood wins. If none matches, the mood's image and line stay
        // unset.
        for (const MascotCue& cue : cues)
            if (cue.mood == mood) {
                c.moodImage = std::string(moodImageName(cue.mood));
                c.moodLine = CoreTexts::line(cue.text);
                break;
            }
    }
    return c;
}

ReminderScreenContent waterContent()
{
    ReminderScreenContent c;
    c.still = "bexo-water-glass";
    c.sentence = "Time for a glass of water.";
    c.buttons = { ReminderScreenButton::done, ReminderScreenButton::later };
    c.copies = ReminderScreenCopy::water(60, 10);
    return c;
}

ReminderScreenContent eyesContent()
{
    ReminderScreenContent c;
    c.still = "bexo-eyes-away";
    c.sentence = "Look at something far away.";
    c.buttons = { ReminderScreenButton::skip };
    c.copies = ReminderScreenCopy::eyes(20, 20);
    // A function and not a fixed text, because the sentence depends on the seconds still left.
    c.countdownLine = [](int s) { return ReminderScreenCopy::closesIn(s); };
    c.countdownSpoken = [](int s) { return ReminderScreenCopy::closesInSpoken(s); };
    return c;
}

// Lays the screen out at full size without showing it, then writes the PNG. Returns false if the
// file can't be written.
bool save(QWidget& view, Appearance appearance, const std::filesystem::path& file)
{
    ThemeColors::setAppearance(&view, appearance);
    view.resize(kScreen);
    view.ensurePolished();
    // Qt puts off the resize event of a widget that was never shown. Sending one by hand makes the
    // view arrange itself for 1440 × 900 before it is grabbed.
    QResizeEvent resize(kScreen, kScreen);
    QApplication::sendEvent(&view, &resize);
    return view.grab().save(QString::fromStdString(file.string()));
}

} // namespace

// Draws 8 screens in 2 languages and 2 appearances, 32 files in all. Unlike a loop that counts
// failures, it stops at the first file it can't write and returns 1. The folder is printed once
// everything is written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Typefaces::registerFaces();
    setAccentSoftCoral(true);
    // Forced for the whole run before any view exists, so no screen is caught in the middle of a
    // movement.
    DrawPreferences::force(DrawPreferences::Flag::reduceMotion, true);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/shots/screens";

    struct Shot {
        std::string name;
        // Makes a new widget for each picture. It must run after the language is set, because the
        // content's texts are looked up inside it.
        std::function<std::unique_ptr<QWidget>()> make;
        bool contrast = false;
    };
    // The reminder views get these by reference, so they are declared before the shots and live as
    // long as main. The water screen has no countdown running; the eyes screen stands at 20
    // seconds.
    ReminderCountdown none, twenty;
    twenty.remaining.set(20);
    const auto veil = DesktopBreakScreenPanels::reminderVeil(false);
    auto breakShot = [](PomodoroPhase phase, bool mascot, bool remark) {
        // Copies its values, since the outer function has long returned when a shot is made. The
        // content is built in here and not outside, so it follows the current language.
        return [=] {
            auto view = std::make_unique<BreakScreenView>(breakContent(phase, mascot, remark), [] {});
            view->rise(true);
            return std::unique_ptr<QWidget>(std::move(view));
        };
    };
    auto reminderShot = [&](std::function<ReminderScreenContent()> content, ReminderCountdown& countdown) {
        // content is copied because the parameter is gone by the time this runs. countdown is
        // itself a reference to an object in main, so capturing it by reference stays valid.
        return [&, content] {
            auto view = std::make_unique<ReminderScreenView>(content(), countdown, 0x2B2320, veil, nullptr);
            view->rise(true);
            return std::unique_ptr<QWidget>(std::move(view));
        };
    };
    const std::vector<Shot> shots {
        { "break-work", breakShot(PomodoroPhase::work, true, false) },
        { "break-short", breakShot(PomodoroPhase::shortBreak, true, false) },
        { "break-long", breakShot(PomodoroPhase::longBreak, true, false) },
        { "break-short-no-mascot", breakShot(PomodoroPhase::shortBreak, false, false) },
        { "break-short-remark", breakShot(PomodoroPhase::shortBreak, true, true) },
        { "water", reminderShot(waterContent, none) },
        { "water-contrast", reminderShot(waterContent, none), true },
        { "eyes", reminderShot(eyesContent, twenty) },
    };

    for (const auto language : { TextLanguage::english, TextLanguage::spanish }) {
        // Has to come before shot.make, or the screens would be built with the previous language's
        // texts.
        TextTables::setCurrentLanguage(language);
        const auto dir = folder / std::string(languageCode(language));
        std::filesystem::create_directories(dir);
        for (const auto& shot : shots) {
            for (const auto appearance : { Appearance::light, Appearance::dark }) {
                auto view = shot.make();
                // Set on this one view and before it is painted, so the other shots keep the
                // normal contrast.
                if (shot.contrast) DrawPreferences::setFlag(view.get(), DrawPreferences::Flag::increasedContrast, true);
                const char* look = appearance == Appearance::dark ? "dark" : "light";
                const auto file = dir / (shot.name + "-" + look + ".png");
                if (!save(*view, appearance, file)) {
                    std::fprintf(stderr, "could not write %s\n", file.c_str());
                    return 1;
                }
            }
        }
    }
    std::printf("%s\n", folder.c_str());
    return 0;
}
