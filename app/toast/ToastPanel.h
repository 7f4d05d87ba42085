#pragma once
// The one floating window a toast appears in, as the controller needs it.
// Rectangles are in the desktop's screen coordinates (top-left origin, y
// down). On Linux a frameless window that never takes focus or clicks; in
// tests a fake.

#include <optional>

#include "app/toast/ToastModel.h"

namespace bexo {

struct ToastRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ToastRect&) const = default;
};

class ToastPanel {
public:
    virtual ~ToastPanel() = default;

    // The card's face laid out at `width` with the model's texts.
    virtual double measuredHeight(const ToastModel& model, double width) = 0;
    // The part of the screen under the pointer that windows may use (else
    // of the primary screen); none without a screen.
    virtual std::optional<ToastRect> availableArea() = 0;
    // Puts the panel at `frame`, fully opaque, in front, without focus.
    virtual void present(const ToastRect& frame) = 0;
    virtual void orderOut() = 0;
};

} // namespace bexo
