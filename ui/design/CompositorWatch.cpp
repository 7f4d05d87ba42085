#include "ui/design/CompositorWatch.h"

#include <QCoreApplication>
#include <QPointer>

#include "ui/design/X11SelectionWatch.h"

namespace bexo {

CompositorWatch& CompositorWatch::instance()
{
    // One per application, gone with it (a test may make another later).
    static QPointer<CompositorWatch> watch;
    if (!watch) {
        watch = new CompositorWatch;
        watch->setParent(QCoreApplication::instance());
    }
    return *watch;
}

CompositorWatch::CompositorWatch()
    : selection_(new X11SelectionWatch("_NET_WM_CM_S", this))
{
    connect(selection_, &X11SelectionWatch::ownerChanged, this, &CompositorWatch::compositingChanged);
}

bool CompositorWatch::compositing() const
{
    return selection_->owned();
}

} // namespace bexo
