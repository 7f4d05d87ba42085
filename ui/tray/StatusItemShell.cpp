#include "ui/tray/StatusItemShell.h"

#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/AppInfo.h"
#include "app/alerts/DesktopBanners.h"
#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchController.h"
#include "app/devices/notch/NotchScreen.h"
#include "app/pill/PillController.h"
#include "app/popover/MenuOpeningChoice.h"
#include "app/reminders/ReminderButtonLook.h"
#include "app/rope/PullFeedback.h"
#include "app/rope/RopeOverlayController.h"
#include "app/services/AppNotificationCenter.h"
#include "app/tray/StatusItemController.h"
#include "app/tray/TopBarNote.h"
#include "core/design/Accent.h"
#include "core/foundation/Log.h"
#include "core/text/TextLookup.h"
#include "platform/linux/ModuleSoundLibrary.h"
#include "ui/controls/MenuStyle.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Typefaces.h"
#include "ui/design/X11SelectionWatch.h"
#include "ui/hotkeys/PortalHotkeys.h"
#include "ui/hotkeys/X11Hotkeys.h"
#include "ui/devices/notch/DesktopPointerWatch.h"
#include "ui/devices/notch/DesktopScreenInfoSource.h"
#include "ui/devices/notch/JournalNotchPanel.h"
#include "ui/devices/notch/NotchPanelWindow.h"
#include "ui/pill/PillWindow.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/PopoverController.h"
#include "ui/popover/PopoverRootView.h"
#include "ui/rope/RopeOverlayWindow.h"
#include "ui/screens/DesktopBreakScreenPanels.h"
#include "ui/tray/DesktopPointer.h"
#include "ui/tray/PanelAppearanceWatch.h"
#include "ui/tray/TrayIconRing.h"
#include "ui/tray/ScreenSpace.h"
#include "ui/tray/StatusChip.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/TrayHostWatch.h"

namespace bexo {

namespace {

constexpr Log kLog("shell");
// The largest icon a tray copies (64 pixels for the 22-point image).
constexpr double kTrayPixelsPerPoint = 64.0 / TrayIcon::imageSide;

const QScreen* screenFor(const std::optional<ScreenRect>& item)
{
    if (item) {
        const QPointF centre = ScreenSpace::toQt(ScreenPoint { item->midX(), item->midY() });
        if (const QScreen* screen = QGuiApplication::screenAt(centre.toPoint())) return screen;
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) return primary;
    const auto screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

} // namespace

StatusItemShell::ChipMode StatusItemShell::chipModeFromEnvironment()
{
    const char* value = std::getenv("BEXO_STATUS_CHIP");
    if (!value) return ChipMode::automatic;
    if (std::strcmp(value, "1") == 0) return ChipMode::always;
    if (std::strcmp(value, "0") == 0) return ChipMode::never;
    return ChipMode::automatic;
}

StatusItemShell::StatusItemShell(TimerModel& model, ChipMode chipMode, QObject* parent)
    : QObject(parent)
    , model_(model)
    , session_(std::make_shared<OverlaySession>())
    , tick_(std::make_unique<PullFeedback>(std::make_shared<ModuleSoundLibrary>(Typefaces::resourceDirectory())))
    , chipMode_(chipMode)
{
    // The rope overlay.
    overlayWindow_ = std::make_unique<RopeOverlayWindow>(session_, model_.clock());
    RopeOverlayController::Surface rope;
    rope.visibleFrame = [](const std::optional<ScreenRect>& item) -> std::optional<ScreenRect> {
        const QScreen* screen = screenFor(item);
        if (!screen) return std::nullopt;
        return ScreenSpace::toRules(QRectF(screen->availableGeometry()));
    };
    rope.pointer = [] { return DesktopPointer::location(); };
    rope.reduceMotion = [] { return DrawPreferences::reduceMotion(nullptr); };
    rope.orderFront
        = [this](const ScreenRect& frame) { overlayWindow_->orderFront(ScreenSpace::toQt(frame).toRect()); };
    rope.orderOut = [this] { overlayWindow_->orderOut(); };
    rope.prepareTick = [this] { tick_->prepare(); };
    rope.playTick = [this] { tick_->playTick(); };
    rope.playHaptic = [] {};
    overlay_ = std::make_unique<RopeOverlayController>(session_, model_, std::move(rope));

    // The popover panel.
    popover_ = std::make_unique<PopoverController>(model_, AppNotificationCenter::shared());
    popover_->setRootFactory(makePopoverRoot);
    popover_->setRootReuse(reusePopoverRoot);
    // On GNOME without the AppIndicator extension, the first popover says
    // once what puts Bexo in the top bar.
    popover_->topBarNote = [this] {
        const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
        const bool chip = showChip_ && chipMode_ == ChipMode::automatic;
        if (!TopBarNote::take(desktop ? desktop : "", itemHost_, chip, model_.defaults())) return false;
        kLog.info("told that GNOME's AppIndicator extension puts Bexo in the top bar");
        return true;
    };
    // Dictation in progress opens the timers page with no timer focused.
    popover_->openingFocusID = [](TimerModel& opening) {
        const auto speech = FieldDictationSession::live();
        const bool dictating = speech && (speech->wantsListen() || speech->listening() || speech->starting());
        return MenuOpeningChoice::openingFocusID(opening, dictating);
    };

    // The notch: on Linux screens it never shows (no housing), so its panel
    // is never made and the pointer never watched; the pill serves.
    NotchController::Services notch;
    notch.screen = std::make_shared<NotchScreen>(std::make_shared<DesktopScreenInfoSource>());
    notch.makePanel = [this](NotchController& controller) {
        return std::make_unique<NotchPanelWindow>(
            controller, [this](PomodoroPhase ended) { return model_.mascotLines().forNotchTimesUp(ended); },
            [] { return DrawPreferences::reduceMotion(nullptr); });
    };
    notch.pointer = std::make_shared<DesktopPointerService>();
    notch.monitors = std::make_shared<DesktopPointerMonitors>();
    notch_ = std::make_unique<NotchController>(model_, std::move(notch));

    // The floating pill stands in for the notch; its window is made when it
    // first shows.
    PillController::Services pill;
    pill.screens = std::make_shared<DesktopScreenInfoSource>();
    pill.makePanel = [](PillController& controller) { return std::make_unique<PillWindow>(controller); };
    pill.pointer = std::make_shared<DesktopPointerService>();
    pill.primaryButtonDown = [] { return DesktopPointer::leftButtonHeld(); };
    pill.reduceMotion = [] { return DrawPreferences::reduceMotion(nullptr); };
    if (const char* desktop = std::getenv("XDG_CURRENT_DESKTOP"))
        pill.bannersAtTopCentre = DesktopBanners::atTopCentre(desktop);
    pill_ = std::make_unique<PillController>(model_, std::move(pill));
    popover_->onFrameChanged = [this](std::optional<QRect> frame) {
        pill_->keepClearOf(frame ? std::optional<ScreenRect>(ScreenSpace::toRules(QRectF(*frame))) : std::nullopt);
    };

    // The status item: the tray icon, and the chip where no tray answers.
    // Asking the bus whether a tray host is there costs a round trip: only
    // the automatic choice asks, once.
    if (chipMode != ChipMode::always) lookForItemHost();
    trayEmbeds_ = chipMode == ChipMode::automatic && trayAvailable();
    showChip_ = StatusItemChoice::of(chipMode, trayEmbeds_).chip;
    if (chipMode == ChipMode::automatic && showChip_) kLog.info("no tray host answers yet; the status chip stands in");
    // A tray that starts or goes later: the X tray's manager selection
    // changing owner (the xcb platform tells), or a StatusNotifierItem host.
    trayHostWatch_ = std::make_unique<TrayHostWatch>();
    if (chipMode == ChipMode::automatic) {
        connect(trayHostWatch_.get(), &TrayHostWatch::hostRegistered, this, [this] { trayMayHaveChanged(); });
        // A host that registered between the look above and the
        // subscription is found by looking again.
        connect(trayHostWatch_.get(), &TrayHostWatch::following, this, [this] {
            if (!itemHost_) trayMayHaveChanged();
        });
        trayManager_ = new X11SelectionWatch("_NET_SYSTEM_TRAY_S", this);
        connect(trayManager_, &X11SelectionWatch::ownerChanged, this, [this](bool owned) {
            // A tray that went is gone at once; Qt learns it a little later.
            if (owned)
                trayMayHaveChanged();
            else
                followTray(false);
        });
    }
    // The status item's menu, in the X tray's icon and the panel host's.
    const QString openTitle = QString::fromStdString(localized("Open Bexo"));
    const QString settingsTitle = QString::fromStdString(localized("Settings…"));
    const QString quitTitle = QString::fromStdString(localized("Quit Bexo"));
    const auto openBexo = [this] { controller_->showPopover(); };
    const auto openSettings = [this] {
        controller_->showPopover();
        popover_->revealSettings();
    };
    menu_ = std::make_unique<QMenu>();
    // The kit's menu, in the desktop's appearance of the moment it opens
    // (styled then, not here: its font is no part of the icon, and the
    // first font sets fontconfig up).
    connect(menu_.get(), &QMenu::aboutToShow, this,
        [this] { MenuStyle::apply(*menu_, ThemeColors::systemAppearance()); });
    connect(menu_->addAction(openTitle), &QAction::triggered, this, openBexo);
    connect(menu_->addAction(settingsTitle), &QAction::triggered, this, openSettings);
    connect(menu_->addAction(quitTitle), &QAction::triggered, qApp, &QApplication::quit);
    item_ = std::make_unique<StatusNotifierItem>(QDBusConnection::sessionBus());
    item_->setMenu({ { openTitle, openBexo }, { settingsTitle, openSettings },
        { quitTitle, [] { QApplication::quit(); } } });
    item_->onActivate = [this](std::optional<QPoint> place) { hostActivated(place); };
    item_->onContextMenu = [this](std::optional<QPoint> place) {
        menu_->popup(place ? ScreenSpace::fromDesktopPixels(*place) : QPoint(0, 0));
    };
    chip_ = std::make_unique<StatusChip>();

    const auto anchor = [this] { return itemRect(); };
    StatusItemController::Ports ports;
    ports.hasButton = [] { return true; };
    ports.buttonFrame = [this]() -> std::optional<ScreenRect> {
        const std::optional<QRect> rect = itemRect();
        if (!rect) return std::nullopt;
        return ScreenSpace::toRules(QRectF(*rect));
    };
    ports.pointer = [] { return DesktopPointer::location(); };
    ports.leftButtonHeld = [] { return DesktopPointer::leftButtonHeld(); };
    ports.reduceMotion = [] { return DrawPreferences::reduceMotion(nullptr); };
    ports.trackKeyboard = [this](bool tracking) {
        if (!showChip_) return;
        // Escape reaches the chip while the press lasts.
        if (tracking)
            chip_->grabKeyboard();
        else
            chip_->releaseKeyboard();
    };
    ports.showMenu = [this, anchor] { popover_->showMenu(anchor); };
    ports.showConfirm = [this, anchor](double seconds) { popover_->showConfirm(seconds, anchor); };
    ports.hidePopover = [this] { popover_->hide(); };
    ports.popoverVisible = [this] { return popover_->isVisible(); };
    ports.popoverInMenu = [this] { return !popover_->mode().isConfirm(); };
    ports.welcomeAnchored = [this] { return itemAnchored(); };
    ports.breakScreenPanels = std::make_shared<DesktopBreakScreenPanels>(
        [this] { return ReminderButtonLook::tint(model_.defaults(), accentSoftCoral()); });

    // The global hot keys: on a Wayland session X grabs see no other app's
    // keys, so the desktop portal's GlobalShortcuts where it is offered;
    // else X11 grabs; else every action shows as taken. The controller
    // sets their actions and registers them.
    // Without the portal on Wayland the X grabs still serve while a Bexo
    // window is active, and the Shortcuts page gives the desktop's commands.
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    auto portal = wayland ? PortalHotkeys::create() : nullptr;
    const bool portalShortcuts = portal != nullptr;
    bool x11 = false;
    if (portal) {
        hotKeys_ = std::move(portal);
    } else if (auto grabs = X11Hotkeys::create()) {
        hotKeys_ = std::move(grabs);
        x11 = true;
    } else {
        hotKeys_ = std::make_unique<UnavailableHotkeys>();
    }
    hotkeys_ = std::make_shared<HotkeyController>(model_.defaults(), *hotKeys_, *AppNotificationCenter::shared());
    hotkeys_->setRoute(HotkeyRoutes::choose(wayland, portalShortcuts, x11));
    if (hotkeys_->route() == HotkeyRoute::desktopCommands)
        kLog.info("no desktop portal takes global keys here; the Shortcuts page gives a command per action");
    // The journal's notch card, refreshed on its two in-app notices.
    journalNotch_ = std::make_unique<JournalNotchPanel>(model_);

    ports.pill = pill_.get();
    ports.hotkeys = hotkeys_;
    ports.revealMenu = [this, anchor] { popover_->revealMenu(anchor); };
    ports.activate = [this] {
        if (QWidget* panel = popover_->panel(); panel && panel->isVisible()) {
            panel->raise();
            panel->activateWindow();
        }
    };
    ports.refreshJournalNotch = [this] { journalNotch_->refresh(); };
    ports.presentTimesUp = [this](const Uuid& id) { return notch_ && notch_->presentTimesUp(id); };
    ports.notices = AppNotificationCenter::shared();
    ports.dictation = [] { return FieldDictationSession::live(); };

    TrayIcon::Surface drawing;
    drawing.barIsDark = [this] {
        return appearance_ ? appearance_->barIsDark() : ThemeColors::systemAppearance() == Appearance::dark;
    };
    drawing.keepsLastDarkness = [this] { return popover_->isVisible() || chip_->pressed(); };
    drawing.reduceMotion = [] { return DrawPreferences::reduceMotion(nullptr); };
    drawing.followUp = [this] { session_->accent = accentColor(model_.settings().accent.get()); };
    drawing.draw = [this](const TrayIconDrawing& d) {
        // Each new icon or tooltip goes out to the tray host: a ring that
        // moved less than a pixel keeps the icon it has.
        if (!trayImage_ || !trayImage_->looksLike(d.image, kTrayPixelsPerPoint)) {
            const QIcon icon = TrayIconRing::icon(d.image);
            if (itemHost_)
                item_->setIcon(icon);
            else
                trayIcon()->setIcon(icon);
            trayImage_ = d.image;
        }
        const QString toolTip = QString::fromStdString(d.toolTip);
        if (itemHost_) {
            item_->setToolTip(QString::fromUtf8(AppInfo::name), toolTip, toolTip);
        } else if (trayIcon()->toolTip() != toolTip) {
            trayIcon()->setToolTip(toolTip);
        }
        // A hidden chip takes the drawing when it shows (showItems).
        if (!showChip_) return;
        chip_->setDarkBar(controller_ ? controller_->button().trayDark : true);
        chip_->setDrawing(d);
    };
    controller_ = std::make_unique<StatusItemController>(model_, *overlay_, std::move(ports), std::move(drawing));

    chip_->onPress = [this](double timestamp) { controller_->pressOnItem(timestamp); };
    chip_->onOtherClick = [this](bool control) {
        controller_->handleClick(
            control ? StatusItemController::Click::controlLeft : StatusItemController::Click::right, std::nullopt);
    };
    chip_->onDrag = [this] { controller_->itemDragged(); };
    chip_->onRelease = [this] { controller_->itemReleased(); };
    chip_->onEscape = [this] { controller_->escapePressed(); };

    // The welcome looks again when the app comes to the front or the
    // screens change.
    const auto lookAgain = [this] { controller_->welcomeEnvironmentChanged(); };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [lookAgain](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) lookAgain();
    });
    connect(qApp, &QGuiApplication::screenAdded, this, lookAgain);
    connect(qApp, &QGuiApplication::screenRemoved, this, lookAgain);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, lookAgain);

    // A switch between light and dark redraws with the other tint.
    appearance_ = std::make_unique<PanelAppearanceWatch>();
    appearance_->onChange = [this] { controller_->button().refreshButton(); };
}

StatusItemShell::~StatusItemShell()
{
    // The controller reads the windows while it ends its gesture, and
    // unregisters the hot keys before their desktop side goes.
    appearance_.reset();
    controller_.reset();
    // The popover's settings page shares the hot-key controller: it goes
    // first, so the controller ends while its desktop side still stands.
    popover_.reset();
    hotkeys_.reset();
    hotKeys_.reset();
    pill_.reset();
    notch_.reset();
}

void StatusItemShell::show()
{
    shown_ = true;
    showItems();
}

void StatusItemShell::showItems()
{
    if (!shown_) return;
    const bool tray = StatusItemChoice::of(chipMode_, trayEmbeds_).tray;
    if (itemHost_) {
        if (tray_) tray_->setVisible(false);
        if (tray && !itemRegistered_) itemRegistered_ = item_->registerWithWatcher();
    } else {
        trayIcon()->setVisible(tray);
    }
    if (showChip_ && !chip_->isVisible()) {
        // Its width follows the drawing: it takes the last one first.
        if (controller_) {
            chip_->setDarkBar(controller_->button().trayDark);
            if (const auto& drawing = controller_->button().lastDrawing()) chip_->setDrawing(*drawing);
        }
        chip_->placeOnPrimaryScreen();
        chip_->show();
    } else if (!showChip_ && chip_->isVisible()) {
        chip_->hide();
    }
}

void StatusItemShell::followTray(bool embeds)
{
    trayEmbeds_ = embeds;
    const bool chip = StatusItemChoice::of(chipMode_, embeds).chip;
    if (chip == showChip_) return;
    showChip_ = chip;
    kLog.info(chip ? "the tray went; the status chip stands in" : "a tray embeds the icon; the status chip goes");
    showItems();
}

void StatusItemShell::trayMayHaveChanged()
{
    if (trayCheckQueued_) return;
    trayCheckQueued_ = true;
    // Qt's own tray icon follows the same news first.
    QTimer::singleShot(0, this, [this] {
        trayCheckQueued_ = false;
        // A host that came (or a watcher that started again) takes the
        // item anew.
        if (chipMode_ != ChipMode::always) {
            lookForItemHost();
            itemRegistered_ = false;
        }
        followTray(trayAvailable());
        showItems();
    });
}

void StatusItemShell::lookForItemHost()
{
    const bool host = StatusNotifierItem::hostAvailable(QDBusConnection::sessionBus());
    if (host == itemHost_) return;
    itemHost_ = host;
    // The picture goes again to whichever icon shows now.
    trayImage_.reset();
    if (controller_) controller_->button().refreshButton();
}

void StatusItemShell::hostActivated(std::optional<QPoint> place)
{
    popover_->setHostPlace(place ? std::optional<QPoint>(ScreenSpace::fromDesktopPixels(*place)) : std::nullopt);
    controller_->trayActivated();
}

bool StatusItemShell::itemAnchored() const
{
    if (!showChip_) {
        // A tray icon is in the panel once a StatusNotifierItem host has
        // registered with the watcher, which is what Qt asks here.
        if (itemHost_) return itemRegistered_;
        return tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
    }
    if (!chip_->isVisible()) return false;
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(ScreenSpace::toRules(QRectF(screen->geometry())));
    std::optional<ScreenRect> own;
    if (const QScreen* screen = chip_->screen()) own = ScreenSpace::toRules(QRectF(screen->geometry()));
    return WelcomeWatch::anchoredInBar(ScreenSpace::toRules(QRectF(chip_->frameGeometry())), own, screens);
}

std::optional<QRect> StatusItemShell::itemRect() const
{
    if (showChip_ && chip_->isVisible()) return chip_->frameGeometry();
    if (!tray_) return std::nullopt;
    const QRect tray = tray_->geometry();
    if (tray.isValid() && !tray.isEmpty()) return tray;
    return std::nullopt;
}

QSystemTrayIcon* StatusItemShell::trayIcon()
{
    if (tray_) return tray_.get();
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setToolTip(QString::fromUtf8(AppInfo::name));
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) controller_->trayActivated();
    });
    return tray_.get();
}

bool StatusItemShell::trayAvailable() const
{
    return itemHost_ || QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace bexo
