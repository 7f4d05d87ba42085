#pragma once
// The status item as a small window at the top edge of the primary screen,
// for desktops where no tray host answers (and for tests and the screenshot
// harness): it shows the same image as the tray icon on a bar-coloured
// chip and carries the press-and-pull gesture, which a tray icon cannot.

#include <functional>
#include <optional>

#include <QPainterPath>
#include <QSizeF>
#include <QWidget>

#include "app/tray/TrayIcon.h"

namespace bexo {

class StatusChip : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 24;
    static constexpr int padding = 6;
    // Kept free at the right end of the top edge.
    static constexpr int rightInset = 96;

    explicit StatusChip(QWidget* parent = nullptr);

    void setDrawing(const TrayIconDrawing& drawing);
    void setDarkBar(bool dark);
    // Places the chip at the top edge of the primary screen, towards the right.
    void placeOnPrimaryScreen();

    // The gesture's inputs: a left press (with its time in seconds), other
    // clicks, drags and the release, Escape.
    std::function<void(double timestamp)> onPress;
    std::function<void(bool controlHeld)> onOtherClick;
    std::function<void()> onDrag;
    std::function<void()> onRelease;
    std::function<void()> onEscape;

    bool pressed() const { return pressed_; }
    // The chip's outline at a size: rounded lower corners.
    static QPainterPath outline(const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<TrayIconDrawing> drawing_;
    // The image of the last paint asked for.
    std::optional<TrayIconImage> painted_;
    bool darkBar_ = true;
    bool pressed_ = false;
};

} // namespace bexo
