#pragma once
// The ring that shows where the keyboard is: when Tab (or Shift+Tab) moves
// the focus to a control, a rounded ink outline is drawn around it in its
// window, on a layer that takes no clicks. A click that moves the focus, or
// the control losing it, takes the ring away; the kit's controls draw no
// focus of their own, so without this Tab would move an invisible focus.

#include <QPointer>
#include <QWidget>

namespace bexo {

class KeyboardFocusRing final : public QObject {
    Q_OBJECT
public:
    // Points between the control's edge and the ring, and the ring's width.
    static constexpr int kGap = 2;
    static constexpr qreal kWidth = 2;

    // Watches the whole application while it lives.
    explicit KeyboardFocusRing(QObject* parent = nullptr);
    ~KeyboardFocusRing() override;

    // The control the ring is drawn around; none while no ring shows.
    QWidget* target() const;
    // The layer the ring is drawn on (for tests): a child of the target's window.
    QWidget* layer() const;
    // Whether the application's ring (the last one made that lives) is now
    // drawn around `widget`: a view that moves the focus keeps the ring on.
    static bool showsAround(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Layer;
    void showAround(QWidget* widget);
    void hide();
    void place();

    QPointer<QWidget> target_;
    QPointer<Layer> layer_;
};

} // namespace bexo
