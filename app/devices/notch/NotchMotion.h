#pragma once
// The animated values the notch views draw from: the black shape's outline
// and three opacities. Each value is published with the curve that leads to
// it; an animator in the view layer plays the curve from what it shows now,
// and under reduced motion the controller publishes every value at once.

#include "core/foundation/Signal.h"

namespace bexo {

// The black shape: its width (centred on the housing), the card body's
// height below the housing band (0 when closed) and its bottom corners.
struct NotchOutline {
    double width = 0;
    double bodyHeight = 0;
    double bottomRadius = 0;

    bool operator==(const NotchOutline&) const = default;
};

// How a value reaches its target.
struct MotionCurve {
    enum class Kind {
        immediate,
        easeOut, // over `duration` seconds
        spring, // critically damped, settling in about `duration` (the response)
    };
    Kind kind = Kind::immediate;
    double duration = 0;
    double delay = 0;

    static MotionCurve immediate() { return {}; }
    static MotionCurve easeOut(double seconds, double delay = 0) { return { Kind::easeOut, seconds, delay }; }
    static MotionCurve spring(double response) { return { Kind::spring, response, 0 }; }
    // When the value has arrived, counted from the moment it is published.
    double endsAfter() const { return kind == Kind::immediate ? delay : delay + duration; }

    bool operator==(const MotionCurve&) const = default;
};

template <class T> struct MotionTarget {
    T value {};
    MotionCurve curve;

    bool operator==(const MotionTarget&) const = default;
};

class NotchMotion {
public:
    static constexpr NotchOutline initialOutline { 180, 0, 8 };

    Published<MotionTarget<NotchOutline>> outline { { initialOutline, {} } };
    Published<MotionTarget<double>> earOpacity { { 0.0, {} } };
    Published<MotionTarget<double>> cardOpacity { { 0.0, {} } };
    Published<MotionTarget<double>> shellOpacity { { 1.0, {} } };

    void setOutline(NotchOutline value, MotionCurve curve = {}) { outline.set({ value, curve }); }
    void setEarOpacity(double value, MotionCurve curve = {}) { earOpacity.set({ value, curve }); }
    void setCardOpacity(double value, MotionCurve curve = {}) { cardOpacity.set({ value, curve }); }
    void setShellOpacity(double value, MotionCurve curve = {}) { shellOpacity.set({ value, curve }); }
};

} // namespace bexo
