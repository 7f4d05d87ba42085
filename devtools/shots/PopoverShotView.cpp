#include "devtools/shots/PopoverShotView.h"

#include <QVBoxLayout>

#include "devtools/shots/ShotLaunch.h"
#include "ui/popover/PopoverView.h"

namespace bexo {

std::unique_ptr<QWidget> makePopoverShotView(const std::shared_ptr<TimerModel>& model, const PopoverShotPlan& plan)
{
    PopoverView::Options options;
    options.onDismiss = [] {};
    options.onRelayout = [](double) {};
    options.onSettingsOpen = [](bool) {};
    options.startOnSettings = plan.startsOnSettings;
    auto still = std::make_shared<StillPicture>(plan.still);
    still->page = plan.kind;
    still->hidesDoneBy = plan.hidesDoneBy;
    if (!still->updater) still->updater = shotAppUpdater();
    options.still = std::move(still);
    auto view = std::make_unique<PopoverView>(model, std::move(options));
    view->setPage(plan.page);
    view->setComposerOpen(plan.composerOpen);
    if (plan.settingsSub) view->setSettingsSub(plan.settingsSub);
    view->setKeepMenu(plan.keepMenuOpen);
    // Held as the popover's root view holds it, at the size the view asks
    // for rather than stretched to the frame: a page the running popover
    // would draw narrow is narrow in its picture too.
    auto host = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(view.release());
    return host;
}

} // namespace bexo
