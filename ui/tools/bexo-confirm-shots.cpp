// Renders the popover's confirm step, light and dark, for looking at it:
//   bexo-confirm-shots <directory> <language>
// writes mac-confirm-<language>.png and mac-confirm-dark-<language>.png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>

#include "core/text/TextLookup.h"
#include "ui/design/SoftColors.h"
#include "ui/popover/ConfirmReleaseView.h"
#include "ui/shots/ShotFrame.h"
#include "ui/shots/ShotImage.h"
#include "ui/shots/ShotLaunch.h"
#include "ui/shots/ShotModel.h"
#include "ui/shots/ShotOutput.h"

using namespace bexo;

// Renders the same view twice, light first, each time with its own model, view and frame. Returns
// 2 when arguments are missing, 1 when the path or language is refused or a shot failed, and 0
// otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bexo-confirm-shots <directory> <language>\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    const std::string language = argv[2];
    ShotOutput& output = ShotOutput::standard();
    if (!acceptsShotPath(directory.string(), output) || !acceptsShotLanguage(language, output)) return 1;
    // Set before any view is built, so that its texts are looked up in the requested language.
    TextTables::setCurrentLanguage(languageFromCode(language));
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        SoftColors::forceAppearance(appearance);
        ShotModel shot = ShotModel::make("bexo.popover.confirm." + language);
        // The two callbacks do nothing, since the view is only drawn here. The model is declared
        // before the view and the frame and so outlives both.
        auto view = std::make_unique<ConfirmReleaseView>(
            45, shot.model, [] {}, [] {});
        ShotFrame frame(
            std::move(view), ConfirmReleaseView::kWidth, appearance, QLocale(QString::fromStdString(language)));
        frame.settle();
        const std::string kind = dark ? "confirm-dark" : "confirm";
        const auto png = ShotImage::png(frame, 2, true);
        // A failed shot is counted and the loop goes on, so a failure in light still leaves the
        // dark picture to be made.
        if (!png) {
            output.failure("SHOT FAILED " + language + " " + kind);
            continue;
        }
        // For "en" the dark pass writes mac-confirm-dark-en.png.
        output.writeFileOrFrame(directory / ("mac-" + kind + "-" + language + ".png"), *png);
    }
    return output.failures() > 0 ? 1 : 0;
}
