#pragma once
// Whether a compositing manager draws the screen: with none, the clear
// pixels of a translucent window show black, so rounded windows cut
// themselves to their shape instead. The X server tells through the owner
// of the `_NET_WM_CM_S<screen>` selection; the watch follows a compositor
// that starts or stops. Off X (offscreen, Wayland alone) there is none.
// Main thread only.

#include <QObject>

namespace bexo {

class X11SelectionWatch;

class CompositorWatch final : public QObject {
    Q_OBJECT
public:
    // The application's watch, made on first use.
    static CompositorWatch& instance();

    bool compositing() const;

Q_SIGNALS:
    void compositingChanged(bool compositing);

private:
    CompositorWatch();

    X11SelectionWatch* selection_;
};

} // namespace bexo
