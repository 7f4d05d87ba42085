/*
 * Keeps one widget's frame or height up to date in a `PopoverMeasures`, under a given name. The
 * factories `frame` and `height` report once immediately, then the event filter reports again on
 * each resize, move or show.
 */
#include "ui/popover/GeometryProbe.h"

#include <QEvent>

namespace bexo {

// The probe is a child of `watched` and dies with it. `into` and `space` are not owned and must
// outlive the probe.
GeometryProbe::GeometryProbe(QWidget* watched, std::string name, QWidget* space, PopoverMeasures& into, Changed changed)
    : QObject(watched)
    , watched_(watched)
    , name_(std::move(name))
    , space_(space)
    , into_(into)
    , changed_(std::move(changed))
{
    watched->installEventFilter(this);
}

GeometryProbe* GeometryProbe::frame(
    QWidget* watched, std::string name, QWidget* space, PopoverMeasures& into, Changed changed)
{
    auto* probe = new GeometryProbe(watched, std::move(name), space, into, std::move(changed));
    probe->report();
    return probe;
}

GeometryProbe* GeometryProbe::height(QWidget* watched, std::string name, PopoverMeasures& into, Changed changed)
{
    auto* probe = new GeometryProbe(watched, std::move(name), nullptr, into, std::move(changed));
    probe->report();
    return probe;
}

void GeometryProbe::report()
{
    if (space_) {
        // Both origins are mapped to the window and subtracted, so `space` need not be an ancestor
        // of the watched widget, but both must share that window. Origins (20, 50) and (12, 30)
        // give (8, 20).
        const QPoint origin
            = watched_->mapTo(space_->window(), QPoint(0, 0)) - space_->mapTo(space_->window(), QPoint(0, 0));
        PopoverMeasures::mergeFrames(into_.frames,
            { { name_,
                { double(origin.x()), double(origin.y()), double(watched_->width()), double(watched_->height()) } } });
    } else {
        PopoverMeasures::mergeHeights(into_.heights, { { name_, double(watched_->height()) } });
    }
    if (changed_) changed_();
}

bool GeometryProbe::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
        report();
        break;
    default:
        break;
    }
    // Returning false lets the watched widget still handle the event.
    return false;
}

} // namespace bexo
