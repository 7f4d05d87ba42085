#pragma once
// The break and reminder panels on the desktop: one frameless window per
// screen, covering it whole (the desktop's own panels too), above every
// other window and on every workspace; the windows are made only when a
// screen is first shown. The first window takes the keyboard; Escape and
// Return on any of them reach the controller, and the break screen may hold
// Escape for the whole desktop. Windows fade in over 0.25 s unless motion is
// reduced.
//
// On X11 the X server fills a break screen's wash itself, in a window that
// covers the screen; above it the screen's own window holds only the box of
// its texts and buttons, and another the box of the mascot's travel. The
// app then paints and sends only those boxes (at 4K a tenth of the screen's
// pixels), and the wash is on screen as soon as the windows map. Not while a compositor
// fades them in: the box would show through the fading wash.
//
// On a Wayland session (the app on XWayland) each screen's window is instead
// one managed, full-screen, keep-above window: the compositor gives the
// keyboard only to windows it manages, and takes it back from any other at
// its next focus change (the overview, another app's window), so a window
// that bypassed it would lose Escape for good. The compositor draws
// XWayland's bypassing windows above managed ones, so the app's own (the
// pill, the status chip, toasts) are set aside while a screen is up.

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointer>

#include "app/reminders/BreakScreenPanels.h"
#include "ui/screens/OverlaysAside.h"

class QWidget;
class QWindow;

namespace bexo {

class EscapeKeyGrab;

class DesktopBreakScreenPanels final : public QObject, public BreakScreenPanels {
    Q_OBJECT
public:
    static constexpr int fadeMs = 250;

    // How the screens' windows meet the window manager: bypassing it (an X11
    // session) or managed by it (a Wayland session).
    enum class Stacking { bypass, managed };
    static Stacking sessionStacking();

    // `tint` gives the reminder buttons' text colour at the moment a screen
    // is shown (it follows the accent setting).
    explicit DesktopBreakScreenPanels(std::function<std::uint32_t()> tint, Stacking stacking = sessionStacking());
    ~DesktopBreakScreenPanels() override;

    void showBreak(const BreakScreenContent& content) override;
    void showReminder(const ReminderScreenContent& content, ReminderCountdown& countdown) override;
    void showTimeLeft(const std::string& text) override;
    void closeAll() override;
    std::size_t count() const override;
    bool anyVisible() const override;
    void readKeys(bool reading) override { readingKeys_ = reading; }
    bool grabEscape() override;
    void releaseEscape() override;

    // The windows, in the order of the desktop's screens (tests, shots).
    std::vector<QWidget*> windows() const;
    // The windows the X server fills under the break screens (tests).
    std::vector<QWindow*> washes() const;
    // The app's other windows set aside while a managed screen is up (tests).
    std::vector<QWidget*> overlaysAside() const { return overlays_.aside(); }

    // Whether a compositing manager runs (translucent windows show through).
    static bool compositing();
    // What lies under the reminder's 28 % black.
    static QColor reminderVeil(bool compositing);
    // Escape and Return as the screens read them.
    static ScreenKey screenKey(int qtKey, const QString& text);

private:
    class PanelWindow;
    class WashWindow;
    void showPanels(const std::function<QWidget*(QWidget* window)>& makeView);
    void keyPressed(ScreenKey key);

    std::function<std::uint32_t()> tint_;
    std::vector<QPointer<QWidget>> windows_;
    std::vector<QPointer<QWindow>> washes_;
    // The mascots' windows beside the screens' own.
    std::vector<QPointer<QWidget>> mascots_;
    bool readingKeys_ = false;
    bool managed_ = false;
    OverlaysAside overlays_;
    std::unique_ptr<EscapeKeyGrab> escape_;
};

} // namespace bexo
