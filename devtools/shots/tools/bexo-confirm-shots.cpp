// Renders the popover's confirm step, light and dark, for looking at it:
//   bexo-confirm-shots <directory> <language>
// writes mac-confirm-<language>.png and mac-confirm-dark-<language>.png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>

#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/popover/ConfirmReleaseView.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "devtools/shots/ShotLaunch.h"
#include "ui/testkit/ShotModel.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"

using namespace bexo;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-confirm-shots", argc, argv);
    // A refused command line ends here, before anything is drawn, with 2 for missing arguments or
    // 1 for a bad path or language.
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        // Set before the view is built and handed to the frame as well, so both use the same
        // appearance.
        ThemeColors::forceAppearance(appearance);
        ShotModel shot = ShotModel::make("bexo.popover.confirm." + language);
        // Both callbacks do nothing, as the view is only drawn.
        auto view = std::make_unique<ConfirmReleaseView>(
            45, shot.model, [] {}, [] {});
        ShotFrame frame(
            std::move(view), ConfirmReleaseView::kWidth, appearance, QLocale(QString::fromStdString(language)));
        frame.settle();
        const std::string kind = dark ? "confirm-dark" : "confirm";
        const auto png = ShotImage::png(frame, 2, true);
        // A picture that cannot be made is counted and skipped, so a failed light one does not
        // stop the dark one.
        if (!png) {
            output.failure("SHOT FAILED " + language + " " + kind);
            continue;
        }
        // The result can be ignored: if the file cannot be written, the picture is printed as a
        // frame, which does not count as a failure and leaves the exit status at 0.
        output.writeFileOrFrame(directory / ("mac-" + kind + "-" + language + ".png"), *png);
    }
    return output.failures() > 0 ? 1 : 0;
}
