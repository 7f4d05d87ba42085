#pragma once
// Opens the popover panel under the status item (the tray icon where the
// tray tells its place, else the status chip), sizes it to its content,
// and closes it on a click outside it and the item, on Escape, or when
// asked. Ctrl+comma inside it opens the settings. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QRect>

#include "app/tray/PopoverRootMode.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/PopoverRootView.h"

class QPropertyAnimation;
class QWidget;

namespace bexo {

class AppNotificationCenter;
class TimerModel;
class TileShellView;
class XcbKeptFrame;

class PopoverController : public QObject {
    Q_OBJECT
public:
    // The status item's rectangle on screen in Qt's space; none when it has
    // no place on screen (the panel then hangs from the place the panel's
    // host passed, or under the top edge of the work area at its right).
    using Anchor = std::function<std::optional<QRect>()>;

    PopoverController(
        TimerModel& model, std::shared_ptr<AppNotificationCenter> notifications, QObject* parent = nullptr);
    ~PopoverController() override;

    void showMenu(Anchor anchor);
    void revealMenu(Anchor anchor);
    void showConfirm(double seconds, Anchor anchor);
    void hide();
    void revealSettings();

    PopoverWindow* panel() const { return panel_; }
    QWidget* hosting() const { return hosting_; }
    const PopoverRootMode& mode() const { return mode_; }
    bool isVisible() const;

    // The popover shell's root view; the empty one until it is set.
    void setRootFactory(PopoverRootFactory factory) { rootFactory_ = std::move(factory); }
    // Asked on each presentation whether the last root serves again; none:
    // every presentation builds a fresh root.
    void setRootReuse(PopoverRootReuse reuse) { rootReuse_ = std::move(reuse); }
    // The timer the menu should open focused on (none: keep the focus).
    std::function<std::optional<Uuid>(TimerModel&)> openingFocusID;
    std::function<bool()> reduceMotion;
    // The place a panel host passed with the click that opens the panel
    // next (Qt space); cleared once that opening has used it.
    void setHostPlace(std::optional<QPoint> place) { nextPlace_ = place; }
    // Clicks outside the application, when something can watch them:
    // installs a watcher that reports each press's screen position (Qt
    // space) and returns its subscription.
    std::function<Subscription(std::function<void(QPoint)>)> watchOutsideClicks;

    // Told the panel's frame (Qt space) each time it shows or takes
    // another, and none when it hides: the pill keeps out of it.
    std::function<void(std::optional<QRect>)> onFrameChanged;
    // Whether the menu's one-time note on the top bar is due as it opens;
    // asking takes it. None: no note.
    std::function<bool()> topBarNote;

    // The frame the panel takes for the current content and anchor.
    QRect targetFrame() const;
    void layout(double duration);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present();
    // Measures and places the panel again on the next turn, once a change
    // has landed; changes meanwhile share it.
    void queueLayout();
    PopoverWindow* makePanel();
    PopoverRootContext rootContext();
    QWidget* rootView();
    void replaceRoot();
    void installDismissMonitors();
    void removeDismissMonitors();
    void handleOutsideClick(QPoint global);
    // The item's rectangle, taken once as the panel opens: an open panel
    // stays where it is while its content changes.
    std::optional<QRect> anchorRect() const { return anchorRect_; }
    void takeAnchor(Anchor anchor);
    // The screen's work area that holds the item, or the place, or the
    // primary screen's.
    QRect workArea() const;
    QRect hangingRect() const;
    void pullSyncedState();

    TimerModel& model_;
    std::shared_ptr<AppNotificationCenter> notifications_;
    QPointer<PopoverWindow> panel_;
    // The panel's last frame while it is hidden, for the next open's first.
    QPointer<XcbKeptFrame> keptFrame_;
    QPointer<TileShellView> tile_;
    QPointer<QWidget> hosting_;
    QPointer<QWidget> root_;
    QPointer<QPropertyAnimation> animation_;
    PopoverRootMode mode_;
    Anchor anchor_;
    std::optional<QRect> anchorRect_;
    std::optional<QPoint> place_;
    std::optional<QPoint> nextPlace_;
    bool startOnSettings_ = false;
    bool localMonitor_ = false;
    Subscription globalMonitor_;
    Subscription modelChange_;
    bool relayoutPending_ = false;
    // Whether a widget of the panel asked for another size since the
    // panel was last measured.
    bool contentAsked_ = true;
    PopoverRootFactory rootFactory_ = makeEmptyPopoverRoot;
    PopoverRootReuse rootReuse_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace bexo
