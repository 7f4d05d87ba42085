#pragma once
// The toast's one window: frameless, above other windows (and, as an
// override-redirect window on X11, over full-screen ones and on every
// desktop), never focused and transparent for the pointer. It draws the
// card of its model, fading and sliding in and out as `visible` changes.

#include <QVariantAnimation>
#include <QWidget>

#include "app/toast/ToastPanel.h"
#include "core/foundation/Signal.h"

namespace bexo {

class RoundedWindowMask;

class ToastWindow final : public QWidget, public ToastPanel {
public:
    explicit ToastWindow(ToastModel& model);
    ~ToastWindow() override;

    double measuredHeight(const ToastModel& model, double width) override;
    std::optional<ToastRect> availableArea() override;
    void present(const ToastRect& frame) override;
    void orderOut() override;

    // 0 hidden, 1 shown; for the pictures.
    void setProgress(qreal progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(bool animated);
    void setShownProgress(qreal progress);
    // Where the card is drawn at the progress now.
    QRectF faceRect() const;
    // Whether the window is cut to the card: a clear window shows black
    // without a compositor, and fades do not show there either.
    bool cut() const;

    ToastModel& model_;
    Subscription changed_;
    QVariantAnimation motion_;
    qreal progress_ = 0;
    RoundedWindowMask* mask_ = nullptr;
};

} // namespace bexo
