/*
 * Builds the popover's menu view in the state a shot plan describes. What must be known at
 * construction goes in through the options; page, composer, settings sub-page and keep menu are
 * set afterwards.
 */
#include "ui/shots/PopoverShotView.h"

#include "ui/popover/ChromeMenuView.h"

namespace bexo {

std::unique_ptr<QWidget> makePopoverShotView(const std::shared_ptr<TimerModel>& model, const PopoverShotPlan& plan)
{
    ChromeMenuView::Options options;
    // A shot has no popover around it to close or resize, so the callbacks do nothing.
    options.onDismiss = [] {};
    options.onRelayout = [](double) {};
    options.onSettingsOpen = [](bool) {};
    options.startOnSettings = plan.startsOnSettings;
    options.fitShot = plan.kind;
    auto view = std::make_unique<ChromeMenuView>(model, std::move(options));
    view->setPage(plan.page);
    view->setComposerOpen(plan.composerOpen);
    if (plan.settingsSub) view->setSettingsSub(plan.settingsSub);
    view->setKeepMenu(plan.keepMenuOpen);
    return view;
}

} // namespace bexo
