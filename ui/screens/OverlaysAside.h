#pragma once
// The app's own windows that bypass the window manager (the pill, the
// status chip, toasts), set aside while a managed window covers the screen.
// On a Wayland session the break screen is a managed window, and the
// compositor draws every override-redirect window of XWayland above managed
// ones: the pill would show over the break screen and take its clicks.
// While held, each such window shown is unmapped on the X server only: Qt
// still counts it shown, so its controller leaves it be, and it paints
// nothing. Those Qt still shows are mapped again when released.

#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;

namespace bexo {

class OverlaysAside final : public QObject {
    Q_OBJECT
public:
    OverlaysAside() = default;
    ~OverlaysAside() override;

    // Sets aside every shown window that bypasses the window manager, and
    // those shown later, until released.
    void hold();
    void release();
    bool holding() const { return holding_; }
    // The windows set aside now (tests).
    std::vector<QWidget*> aside() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool wanted(const QWidget* window);
    void setAside(QWidget* window);

    bool holding_ = false;
    std::vector<QPointer<QWidget>> aside_;
};

} // namespace bexo
