// Renders the popover's home column with the notification warning and the
// water hint above the page, light and dark, for looking at them:
//   bexo-notice-shots <directory> <language>
// writes mac-notices-<language>.png and mac-notices-dark-<language>.png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>

#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

// Builds a new model and popover for each appearance, puts both notices in place before the view
// exists, and lets the frame settle before drawing. A failed picture is counted and the other one
// is still tried.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-notice-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        ThemeColors::forceAppearance(appearance);
        ShotModel shot = ShotModel::make("bexo.popover.notices." + language);
        TimerModel& model = *shot.model;
        // The welcome and both notes are marked as seen, so none of them takes up room on the page
        // beside the two notices.
        model.onboarding().welcomeSeen = true;
        model.onboarding().newLookWelcomeSeen = true;
        model.onboarding().newLookNoteSeen = true;
        model.onboarding().featuresNoteSeen = true;
        // Banners refused, and a quiet water reminder held back meanwhile.
        dynamic_cast<MemoryNotificationService&>(model.notifications())
            .present(NotificationAuthorization::denied, std::string(NotificationService::kDeniedWarning));
        // A cast to a reference throws std::bad_cast if the model was built with another kind of
        // scheduler, so a mismatch can't pass unnoticed. The cast above works the same way.
        dynamic_cast<MemoryReminderScheduler&>(model.reminders()).waterHint = true;
        PopoverView::Options options;
        options.still = std::make_shared<StillPicture>(StillPicture { .page = "notices" });
        auto view = std::make_unique<PopoverView>(shot.model, options);
        // The page is chosen while the view is still held here; the next line moves it into the
        // frame.
        view->setPage(PopoverPage::timers);
        ShotFrame frame(std::move(view), PopoverView::kWidth, appearance, QLocale(QString::fromStdString(language)));
        // The size has to be final before the picture is taken, as the notices add to the column's
        // height.
        frame.settle();
        const std::string kind = dark ? "notices-dark" : "notices";
        const auto png = ShotImage::png(frame, 2, true);
        if (!png) {
            output.failure("SHOT FAILED " + language + " " + kind);
            continue;
        }
        output.writeFileOrFrame(directory / ("mac-" + kind + "-" + language + ".png"), *png);
    }
    // One failed appearance is enough for exit status 1.
    return output.failures() > 0 ? 1 : 0;
}
