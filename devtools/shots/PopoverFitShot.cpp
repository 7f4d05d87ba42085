/*
 * Draws the popover's page kinds one after another, each from its own model, and adds the break
 * screens and pills of each language. The forced appearance and the current text language are
 * shared by the whole process, so write sets both before it builds a view, and they stay set
 * afterwards.
 */
#include "devtools/shots/PopoverFitShot.h"

#include <QLocale>

#include "core/foundation/Clock.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/PopoverShotSeeding.h"
#include "devtools/shots/PopoverShotView.h"
#include "devtools/shots/ShotLaunch.h"
#include "platform/AtomicFile.h"
#include "ui/design/ThemeColors.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

PopoverFitShot::ViewMaker& PopoverFitShot::viewMaker()
{
    // One maker shared by all callers: assigning through the returned reference changes the view
    // for every later shot until it is set back.
    static ViewMaker maker = makePopoverShotView;
    return maker;
}

void PopoverFitShot::writeAll(
    const std::filesystem::path& directory, const std::optional<std::string>& language, ShotOutput& output)
{
    // Both checks come before the folder is made, so a refused call leaves nothing on disk.
    if (!acceptsShotPath(directory.string(), output)) return;
    if (language && !acceptsShotLanguage(*language, output)) return;
    // A folder that cannot be made shows in the writes that follow.
    ensureDirectory(directory, 0755);

    std::vector<std::string> languages;
    if (language)
        languages.push_back(*language);
    else
        languages.assign(kLanguages.begin(), kLanguages.end());
    for (const std::string& each : languages) {
        for (std::string_view kind : kPopoverShotKinds) write(std::string(kind), each, directory, output);
        // The break screens follow the page kinds because writeBreak sets no appearance and draws
        // in the one the last kind left.
        for (PomodoroPhase phase : { PomodoroPhase::shortBreak, PomodoroPhase::longBreak, PomodoroPhase::work })
            writeBreak(phase, each, output);
        for (std::string_view variant : kPillVariants) writePill(std::string(variant), each, output);
    }
}

void PopoverFitShot::write(
    const std::string& kind, const std::string& language, const std::filesystem::path& directory, ShotOutput& output)
{
    const PopoverShotPlan plan = PopoverShotPlan::of(kind);
    const Appearance appearance = plan.dark ? Appearance::dark : Appearance::light;
    ThemeColors::forceAppearance(appearance);
    // The texts follow the shot's language: "es..." is Spanish, all else English.
    TextTables::setCurrentLanguage(languageFromCode(language));

    ShotModel shot = ShotModel::make("bexo.popover.fit." + language + "." + kind);
    // The journal works on real dates, the timers on the test clock.
    const Instant now = SystemClock().now();
    // The same instant goes to prepare and to seed, so the dates of both are counted from one
    // moment.
    const std::size_t entries = PopoverShotSeeding::prepare(shot, plan, language, now);
    output.note("JOURNAL " + language + " " + kind + " entries=" + std::to_string(entries));
    PopoverShotSeeding::seed(shot, plan.seed, language, now);

    std::unique_ptr<QWidget> view = viewMaker()(shot.model, plan);
    // An empty view means the maker leaves this kind out, which is no failure and prints no
    // failure line.
    if (!view) return;
    ShotFrame frame(std::move(view), kWidth, appearance, QLocale(QString::fromStdString(language)));
    frame.settle();
    // 360 points at scale 2 make a picture 720 pixels wide.
    const auto png = ShotImage::png(frame, kScale, true);
    if (!png) {
        output.failure("SHOT FAILED " + language + " " + kind);
        return;
    }
    output.writeFileOrFrame(directory / PopoverShotPlan::fileName(kind, language), *png);
}

} // namespace bexo
