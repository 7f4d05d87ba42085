#include "ui/popover/ChromeRootView.h"

#include "app/statusbar/PopoverLayout.h"

namespace bexo {

QWidget* makeEmptyChromeRoot(const ChromeRootContext& context)
{
    auto* root = new QWidget;
    root->setObjectName(context.mode.isConfirm() ? "chromeConfirm" : "chromeMenu");
    root->setAttribute(Qt::WA_TranslucentBackground);
    root->setMinimumHeight(int(PopoverLayout::unmeasuredHeight));
    return root;
}

} // namespace bexo
