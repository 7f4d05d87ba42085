#pragma once
// The floating pill's window on the Linux desktop: frameless, 280 × 40
// (wider while a ringing pill's texts need it),
// above other windows, on every workspace and off the taskbar (an X11
// window the window manager leaves alone, on XWayland too), never taking
// the keyboard. Its opacity is the window's (a desktop without a
// compositor shows it opaque, and cuts it to the capsule). It hosts the
// pill's view and tells the controller when it moved.

#include <memory>

#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include "app/pill/PillPanel.h"

namespace bexo {

class PillController;
class PillView;

class PillWindow final : public QWidget, public PillPanel {
    Q_OBJECT
public:
    explicit PillWindow(PillController& controller);
    ~PillWindow() override;

    bool visible() const override { return isVisible(); }
    ScreenRect frame() const override;
    void setFrameOrigin(ScreenPoint origin) override;
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override;
    void animateAlpha(double target, double seconds) override;
    void orderFrontRegardless() override;
    void orderOut() override;

    PillView& view() const { return *view_; }

    // Takes what the desktop shows around the capsule again, for a window
    // cut to it (no compositor); a translucent window needs none.
    void refreshBackdrop();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PillView* view_ = nullptr;
    QPropertyAnimation fade_;
    // The desktop beside the pill is read once a move has settled and the
    // windows it uncovered have drawn themselves.
    QTimer backdropWait_;
    double alpha_ = 1;
    // Where the 280 point pill's left edge stands; a wider ringing pill is
    // centred on it.
    double baseLeft_ = 0;
    bool growing_ = false;
    bool settingOrigin_ = false;
    int grownLeft(int width) const;
    void fitWidth(int width);
};

} // namespace bexo
