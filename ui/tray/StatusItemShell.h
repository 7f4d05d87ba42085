#pragma once
// The status item on the Linux desktop: a tray icon (StatusNotifierItem)
// with the rendered image and tooltip, a click that opens the popover and a
// menu with Settings… and Quit; and, where no tray host answers, the status
// chip at the top edge, which also carries the pull gesture. Builds, in
// order, the rope overlay, the popover panel, the notch, the floating pill,
// the hot keys, the journal's notch card and the status item, and hands
// them to the `StatusItemController`. Main thread only.

#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QRect>

#include "app/tray/TrayIcon.h"
#include "app/tray/StatusItemChoice.h"
#include "core/foundation/Signal.h"

class QMenu;
class QSystemTrayIcon;

namespace bexo {

class Hotkeys;
class HotkeyController;

class PopoverController;
class PanelAppearanceWatch;
class JournalNotchPanel;
class NotchController;
class PullFeedback;
class RopeOverlayController;
class RopeOverlayWindow;
class PillController;
class StatusChip;
class StatusItemController;
class StatusNotifierItem;
class TimerModel;
class TrayHostWatch;
class X11SelectionWatch;
struct OverlaySession;

class StatusItemShell : public QObject {
    Q_OBJECT
public:
    using ChipMode = StatusChipSetting;

    StatusItemShell(TimerModel& model, ChipMode chip = ChipMode::automatic, QObject* parent = nullptr);
    ~StatusItemShell() override;

    // "always" when BEXO_STATUS_CHIP is 1, "never" when it is 0.
    static ChipMode chipModeFromEnvironment();

    void show();

    StatusItemController& controller() const { return *controller_; }
    NotchController& notch() const { return *notch_; }
    PillController& pill() const { return *pill_; }
    PopoverController& popover() const { return *popover_; }
    RopeOverlayWindow& overlayWindow() const { return *overlayWindow_; }
    StatusChip* chip() const { return chip_.get(); }
    HotkeyController& hotkeys() const { return *hotkeys_; }
    // Qt's tray icon, for the X trays: made when first needed, so that
    // where a StatusNotifierItem host shows the app's own item, Qt opens no
    // bus connection of its own for an icon that never shows.
    QSystemTrayIcon* trayIcon();
    // The app's own StatusNotifierItem, on show where a panel hosts them.
    StatusNotifierItem* notifierItem() const { return item_.get(); }
    bool chipShown() const { return showChip_; }
    // A tray started or went: the chip stands in exactly while no tray
    // embeds the icon (unless the chip is asked for, or ruled out).
    void followTray(bool embeds);

private:
    // The status item's place in Qt's coordinates: the chip when it shows,
    // else the tray icon where the tray tells it.
    std::optional<QRect> itemRect() const;
    // Shows the items the choice names (after `show()`).
    void showItems();
    // Asks the desktop again on the next turn whether a tray embeds the icon.
    void trayMayHaveChanged();
    // Whether the item is on show in the panel, for the welcome.
    bool itemAnchored() const;
    // A panel host's click on the StatusNotifierItem, at its place.
    void hostActivated(std::optional<QPoint> place);
    // Whether a StatusNotifierItem host shows items now (asks the bus).
    void lookForItemHost();
    // Whether a tray embeds the icon: a StatusNotifierItem host the app
    // already knows of, else Qt's look (which for a host would open a bus
    // connection of its own to ask the same).
    bool trayAvailable() const;

    TimerModel& model_;
    std::shared_ptr<OverlaySession> session_;
    std::unique_ptr<PullFeedback> tick_;
    std::unique_ptr<RopeOverlayWindow> overlayWindow_;
    std::unique_ptr<RopeOverlayController> overlay_;
    std::unique_ptr<PopoverController> popover_;
    std::unique_ptr<NotchController> notch_;
    std::unique_ptr<PillController> pill_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    // Where a StatusNotifierItem host runs, the app's own item stands in
    // for Qt's tray icon: it is told where it was clicked and publishes
    // every property hosts read. Qt's icon serves the X trays.
    std::unique_ptr<StatusNotifierItem> item_;
    bool itemHost_ = false;
    bool itemRegistered_ = false;
    // The image the tray icon shows now.
    std::optional<TrayIconImage> trayImage_;
    std::unique_ptr<TrayHostWatch> trayHostWatch_;
    std::unique_ptr<StatusChip> chip_;
    ChipMode chipMode_;
    bool trayEmbeds_ = false;
    bool showChip_ = false;
    bool shown_ = false;
    bool trayCheckQueued_ = false;
    // The X tray's manager selection, in the automatic choice.
    X11SelectionWatch* trayManager_ = nullptr;
    std::unique_ptr<StatusItemController> controller_;
    std::unique_ptr<Hotkeys> hotKeys_;
    std::shared_ptr<HotkeyController> hotkeys_;
    std::unique_ptr<PanelAppearanceWatch> appearance_;
    std::unique_ptr<JournalNotchPanel> journalNotch_;
};

} // namespace bexo
