#include "ui/shots/PopoverShotView.h"

namespace bexo {

std::unique_ptr<QWidget> makePopoverShotView(const std::shared_ptr<TimerModel>&, const PopoverShotPlan&)
{
    // The popover's menu view is not part of the build yet.
    return nullptr;
}

} // namespace bexo
