#pragma once
// The capsule pickers of the appearance rows: where synced running timers
// show (this computer's notch or the phone's Live Activity), as a tile with
// its title and hint, and what the tray icon shows (the icon or the time
// left). Each segment writes its row's setting, which stores its key.

#include <vector>

#include <QWidget>

#include "app/controls/Binding.h"
#include "app/settings/SettingsOptions.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/settings/SettingsCard.h"

namespace bexo {

// One segment of a capsule picker: ink when selected, clear otherwise.
class CapsuleSegment final : public PressScaleButton {
    Q_OBJECT
public:
    CapsuleSegment(const QString& title, bool selected, qreal fontSize, qreal padding, QWidget* parent = nullptr);
    bool selected() const { return selected_; }
    QString title() const { return title_; }
    void setSelected(bool selected);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    QString title_;
    bool selected_;
    qreal fontSize_;
    qreal padding_;
};

// The capsule behind a picker's segments: the paper colour, 3 points round.
class CapsuleTrack : public QWidget {
    Q_OBJECT
public:
    explicit CapsuleTrack(QWidget* parent = nullptr);
    const std::vector<CapsuleSegment*>& segments() const { return segments_; }

protected:
    void paintEvent(QPaintEvent*) override;
    std::vector<CapsuleSegment*> segments_;
};

class RunningTimerPlaceControl final : public CapsuleTrack {
    Q_OBJECT
public:
    explicit RunningTimerPlaceControl(Binding<RunningTimerPlace> chosen, QWidget* parent = nullptr);
    void refresh();

private:
    Binding<RunningTimerPlace> place_;
};

class RunningTimerPlaceRow final : public SettingsCard {
    Q_OBJECT
public:
    explicit RunningTimerPlaceRow(Binding<RunningTimerPlace> place, QWidget* parent = nullptr);
    RunningTimerPlaceControl* control() const { return control_; }

private:
    RunningTimerPlaceControl* control_;
};

class BarControl final : public CapsuleTrack {
    Q_OBJECT
public:
    explicit BarControl(Binding<TrayDisplay> chosen, QWidget* parent = nullptr);
    void refresh();

private:
    Binding<TrayDisplay> display_;
};

} // namespace bexo
