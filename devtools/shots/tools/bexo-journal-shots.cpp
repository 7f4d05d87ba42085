// Renders the journal shots in the dark appearance too, for looking at them
// beside the light set that `bexo -BexoJournalShot` writes:
//   bexo-journal-shots <directory> [dark|light]
// writes the fourteen mac-<kind>-<language>.png files into the directory,
// and the page's achievements look with one earned achievement as
// page-achievements-<language>.png.

#include <cstdio>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QLocale>

#include "core/foundation/Clock.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/journal/JournalPage.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

#include "devtools/shots/JournalPageShot.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"

using namespace bexo;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bexo-journal-shots <directory> [dark|light]\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    // Dark is the default, and only the exact word "light" changes it, so a misspelt second
    // argument also gives dark. The count is tested first, so argv[2] is read only when it was
    // given.
    const bool dark = argc < 3 || std::string(argv[2]) != "light";
    ShotOutput& output = ShotOutput::standard();
    // An empty path is refused with a printed failure and status 1, unlike a missing one, which
    // gives 2.
    if (!acceptsShotPath(directory.string(), output)) return 1;
    const Appearance appearance = dark ? Appearance::dark : Appearance::light;
    // Failures in this set land in the same output as those of the loop below, so the exit status
    // covers both.
    JournalPageShot::writeAll(directory, output, appearance);

    for (const std::string_view language : JournalPageShot::kLanguages) {
        ThemeColors::forceAppearance(appearance);
        // The text language is shared by the whole process, so it is switched before the model is
        // seeded and the page built.
        TextTables::setCurrentLanguage(languageFromCode(language));
        // The size is passed along because a string_view need not end in a null.
        const QLocale locale(QString::fromUtf8(language.data(), int(language.size())));
        ShotModel shot = ShotModel::make("bexo.journal.achievements", true);
        // Seeded before the page is made, so the page is built over a journal that already holds
        // the achievement.
        JournalPageShot::seed("achievement", *shot.model);
        JournalPage::Options options;
        options.expands = true;
        options.scheme = appearance;
        // The name includes a territory, so "es" becomes "es_ES".
        options.locale = locale.name().toStdString();
        auto page = std::make_unique<JournalPage>(shot.model, std::move(options));
        page->setContentsMargins(12, 12, 12, 12);
        page->showAchievements();
        ShotFrame frame(std::move(page), 320, appearance, locale);
        frame.settle();
        const auto png = ShotImage::png(frame, JournalPageShot::kScale, true);
        const std::string file = "page-achievements-" + std::string(language) + ".png";
        if (!png)
            output.failure("SHOT FAILED " + file);
        else
            output.writeFileOrFrame(directory / file, *png);
    }
    // Frames printed in place of files do not count here; only pictures that could not be made and
    // other reported failures do.
    return output.failures() > 0 ? 1 : 0;
}
