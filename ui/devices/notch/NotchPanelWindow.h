#pragma once
// The notch's window on the X11 desktop (XWayland in Wayland sessions):
// frameless, transparent and shadowless, above other windows and on every
// workspace (override-redirect, so it may also cover the desktop's top
// bar), never activated when shown. It is always 360 wide and as tall as
// the open card needs; everything outside the black shape is transparent.
// Ignoring the mouse is an empty X11 input shape, taking it the whole
// window, changed without unmapping it; a press in the housing is dropped.

#include <memory>
#include <optional>

#include <QWidget>

#include "app/devices/notch/NotchCardContent.h"
#include "app/devices/notch/NotchPanelHost.h"

namespace bexo {

class NotchController;
class NotchMotionPlayer;
class NotchSurfaceView;

class NotchPanelWindow final : public QWidget, public NotchPanelHost {
    Q_OBJECT
public:
    NotchPanelWindow(NotchController& notch, NotchCardContent::LineChooser chooseLine,
        std::function<bool()> reduceMotion);
    ~NotchPanelWindow() override;

    void ensureWindow(const NotchGeometry& geometry, const Uuid& slotID, bool done) override;
    void updateCard(const Uuid& slotID, bool done) override;
    double openBodyHeight() const override { return content_.openBodyHeight(); }
    void forgetCard() override { content_.forgetCard(); }
    void forgetRemarks() override { content_.forgetRemarks(); }
    bool exists() const override { return true; }
    bool visible() const override { return isVisible(); }
    std::optional<ScreenRect> frame() const override;
    void orderFront() override;
    void orderOut() override;
    void setIgnoresMouse(bool ignores) override;

    bool ignoresMouse() const { return ignoresMouse_; }
    // The housing in the window (Qt's space).
    QRectF hole() const { return hole_; }
    NotchSurfaceView& surface() const { return *surface_; }
    NotchMotionPlayer& player() const { return *player_; }
    const NotchCardContent& content() const { return content_; }
    int rebuilds() const { return rebuilds_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyInputShape();

    NotchController& notch_;
    std::unique_ptr<NotchMotionPlayer> player_;
    NotchSurfaceView* surface_ = nullptr;
    NotchCardContent content_;
    std::optional<ScreenRect> frame_;
    QRectF hole_;
    bool ignoresMouse_ = true;
    int rebuilds_ = 0;
};

} // namespace bexo
