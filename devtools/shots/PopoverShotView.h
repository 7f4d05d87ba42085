#pragma once
// The popover's menu view as a page shot shows it: built over the shot's
// model, with the kind's page and overlay state preset.

#include <memory>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "devtools/shots/PopoverShotPlan.h"

namespace bexo {

// None while the build has no view for the plan's page: the page set then
// leaves that kind out.
std::unique_ptr<QWidget> makePopoverShotView(const std::shared_ptr<TimerModel>& model, const PopoverShotPlan& plan);

} // namespace bexo
