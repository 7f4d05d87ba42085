#pragma once
// Reports a widget's place to the popover's menu view: a frame probe tells
// the widget's frame in an ancestor's coordinates under a name, a height
// probe its height under a name. Each report is folded into the receiving
// `PopoverMeasures` (a later report of a name wins) whenever the widget is
// shown, moved or resized; the probe goes with the widget.

#include <functional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "app/popover/PopoverMeasures.h"

namespace bexo {

class GeometryProbe : public QObject {
    Q_OBJECT
public:
    using Changed = std::function<void()>;

    // Frame of `watched` in `space`'s coordinates, under `name`.
    static GeometryProbe* frame(
        QWidget* watched, std::string name, QWidget* space, PopoverMeasures& into, Changed changed = {});
    // Height of `watched`, under `name`.
    static GeometryProbe* height(QWidget* watched, std::string name, PopoverMeasures& into, Changed changed = {});

    // Writes the current report now.
    void report();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GeometryProbe(QWidget* watched, std::string name, QWidget* space, PopoverMeasures& into, Changed changed);

    QWidget* watched_;
    std::string name_;
    QPointer<QWidget> space_; // none: a height probe
    PopoverMeasures& into_;
    Changed changed_;
};

} // namespace bexo
