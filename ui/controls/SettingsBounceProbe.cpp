/*
 * Follows the vertical scroll bar of the nearest enclosing scroll area. Showing the probe connects
 * it and hiding or destroying it disconnects it. Each value change goes through travel_, and a
 * distance it returns is passed to onTravel_.
 */
#include "ui/controls/SettingsBounceProbe.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace bexo {

SettingsBounceProbe::SettingsBounceProbe(Travel onTravel, QWidget* parent)
    : QWidget(parent)
    , onTravel_(std::move(onTravel))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
}

SettingsBounceProbe::~SettingsBounceProbe()
{
    forget();
}

void SettingsBounceProbe::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    observe();
}

void SettingsBounceProbe::hideEvent(QHideEvent* event)
{
    forget();
    QWidget::hideEvent(event);
}

void SettingsBounceProbe::observe()
{
    // Drops the earlier connection first, so a second show does not report every move twice.
    forget();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            area_ = area;
            break;
        }
    }
    if (!area_) return;
    connection_ = connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { offsetChanged(); });
    offsetChanged(); // the first look only records
}

void SettingsBounceProbe::forget()
{
    if (connection_) disconnect(connection_);
    connection_ = {};
    // Clears the recorded offset, so scrolling done while hidden is not reported as one jump.
    travel_.reset();
}

void SettingsBounceProbe::offsetChanged()
{
    if (!area_) return;
    const QScrollBar* bar = area_->verticalScrollBar();
    // Measured from the bar's minimum: a range of -20 to 80 at value 30 gives offset 50 of 100.
    const auto distance = travel_.observe(bar->value() - bar->minimum(), bar->maximum() - bar->minimum());
    if (distance && onTravel_) onTravel_(*distance);
}

} // namespace bexo
