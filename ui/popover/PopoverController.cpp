#include "ui/popover/PopoverController.h"

#include <algorithm>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/services/AppNotificationCenter.h"
#include "app/tray/PopoverLayout.h"
#include "ui/design/WorkArea.h"
#include "ui/popover/HomePage.h"
#include "ui/popover/PopoverWindow.h"
#include "ui/popover/TileShellView.h"
#include "ui/shell/XcbKeptFrame.h"
#include "ui/tray/OutsideClickWatch.h"
#include "ui/tray/ScreenSpace.h"

namespace bexo {

PopoverController::PopoverController(
    TimerModel& model, std::shared_ptr<AppNotificationCenter> notifications, QObject* parent)
    : QObject(parent)
    , model_(model)
    , notifications_(std::move(notifications))
{
    watchOutsideClicks = OutsideClickWatch::startOutside;
    // A change of the model may change the content's height: measure again
    // a turn later, once the change has landed.
    modelChange_ = model_.objectWillChange.connect([this] { queueLayout(); });
}

void PopoverController::queueLayout()
{
    if (relayoutPending_ || !isVisible()) return;
    relayoutPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        relayoutPending_ = false;
        // While the panel's events are watched, a change that left every
        // content's size alone (a tick of a timer) measures nothing.
        if (localMonitor_ && !contentAsked_) return;
        if (isVisible() && anchor_) layout(PopoverLayout::resizeSeconds);
    });
}

PopoverController::~PopoverController()
{
    removeDismissMonitors();
    delete panel_.data();
}

bool PopoverController::isVisible() const
{
    return panel_ && panel_->isVisible();
}

void PopoverController::pullSyncedState()
{
    if (KeyValueSyncLink* link = model_.cloudSyncLink()) link->pull();
    model_.syncAlarms();
}

void PopoverController::showMenu(Anchor anchor)
{
    pullSyncedState();
    model_.todayCounts().refresh();
    if (mode_.isConfirm()) model_.discardPullConfirm();
    mode_ = PopoverRootMode::menu();
    if (openingFocusID) {
        const std::optional<Uuid> id = openingFocusID(model_);
        if (id && *id != model_.focusedID.get()) model_.focusedID = *id;
    }
    notifications_->post("vesk.openPomodoro");
    takeAnchor(std::move(anchor));
    present();
}

void PopoverController::revealMenu(Anchor anchor)
{
    if (!panel_) {
        showMenu(std::move(anchor));
        return;
    }
    pullSyncedState();
    takeAnchor(std::move(anchor));
    // The waiting confirmation stays and the root view is not rebuilt.
    mode_ = PopoverRootMode::menu();
    layout(PopoverLayout::resizeSeconds);
    if (keptFrame_) keptFrame_->lend();
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    if (onFrameChanged) onFrameChanged(targetFrame());
    installDismissMonitors();
}

void PopoverController::showConfirm(double seconds, Anchor anchor)
{
    pullSyncedState();
    mode_ = PopoverRootMode::confirm(seconds);
    takeAnchor(std::move(anchor));
    present();
    panel_->raise();
    panel_->activateWindow();
}

void PopoverController::present()
{
    makePanel();
    // A root that stands as a fresh one would is shown again as it is:
    // nothing is built, and what did not change is not laid out again.
    if (!root_ || !rootReuse_ || !rootReuse_(root_, rootContext())) replaceRoot();
    layout(PopoverLayout::resizeSeconds);
    if (keptFrame_) keptFrame_->lend();
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    if (onFrameChanged) onFrameChanged(targetFrame());
    // The content has measured itself by the next turn.
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired() && panel_ && anchor_) layout(PopoverLayout::resizeSeconds);
    });
    installDismissMonitors();
}

PopoverWindow* PopoverController::makePanel()
{
    if (panel_) return panel_;
    auto* panel = new PopoverWindow;
    std::weak_ptr<bool> alive = alive_;
    panel->onSettings = [this, alive] {
        if (!alive.expired()) revealSettings();
    };
    panel->onCancel = [this, alive] {
        if (!alive.expired()) hide();
    };
    // Return with nothing focused presses the button that shows the Return
    // glyph: the home page's Start Pomodoro.
    panel->onConfirm = [panel] {
        for (auto* home : panel->findChildren<HomePage*>()) {
            QAbstractButton* start = home->startPomodoroButton();
            if (start && start->isVisible() && start->isEnabled()) {
                start->click();
                return;
            }
        }
    };
    auto* tile = new TileShellView(panel);
    auto* tileLayout = new QVBoxLayout(panel);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(tile);
    auto* hosting = new QWidget(tile);
    hosting->setObjectName("chromeHosting");
    hosting->setAttribute(Qt::WA_TranslucentBackground);
    auto* hostLayout = new QVBoxLayout(tile);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(hosting);
    auto* rootLayout = new QVBoxLayout(hosting);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    panel_ = panel;
    keptFrame_ = new XcbKeptFrame(*panel);
    tile_ = tile;
    hosting_ = hosting;
    return panel;
}

PopoverRootContext PopoverController::rootContext()
{
    std::weak_ptr<bool> alive = alive_;
    PopoverRootContext context;
    context.mode = mode_;
    context.model = &model_;
    context.onDismiss = [this, alive] {
        if (!alive.expired()) hide();
    };
    context.onStart = [this, alive] {
        if (alive.expired()) return;
        mode_ = PopoverRootMode::menu();
        hide();
    };
    context.onCancel = [this, alive] {
        if (alive.expired()) return;
        model_.discardPullConfirm();
        hide();
    };
    context.onRelayout = [this, alive](double seconds) {
        if (!alive.expired() && isVisible() && anchor_) layout(seconds);
    };
    context.onSettingsOpen = [](bool) {};
    context.startOnSettings = startOnSettings_;
    context.takeTopBarNote = [this, alive] { return !alive.expired() && topBarNote && topBarNote(); };
    return context;
}

QWidget* PopoverController::rootView()
{
    return rootFactory_(rootContext());
}

void PopoverController::replaceRoot()
{
    if (!hosting_) return;
    QWidget* fresh = rootView();
    if (root_) root_->deleteLater();
    root_ = fresh;
    if (root_) {
        root_->setParent(hosting_);
        root_->installEventFilter(this);
        hosting_->layout()->addWidget(root_);
        root_->show();
    }
}

void PopoverController::takeAnchor(Anchor anchor)
{
    const std::optional<QPoint> place = std::exchange(nextPlace_, std::nullopt);
    // A panel already open keeps its place; the next opening's news goes.
    if (isVisible()) return;
    anchor_ = std::move(anchor);
    anchorRect_ = anchor_ ? anchor_() : std::nullopt;
    place_ = place;
}

QRect PopoverController::workArea() const
{
    QPoint probe;
    if (anchorRect_)
        probe = anchorRect_->center();
    else if (place_)
        probe = *place_;
    const QScreen* screen = anchorRect_ || place_ ? QGuiApplication::screenAt(probe) : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return WorkArea::of(screen);
}

QRect PopoverController::hangingRect() const
{
    if (anchorRect_) return *anchorRect_;
    const qreal flip = ScreenSpace::flipLine();
    std::optional<ScreenPoint> place;
    if (place_) place = ScreenSpace::toRules(QPointF(*place_), flip);
    const ScreenRect item = PopoverLayout::anchor(place, ScreenSpace::toRules(QRectF(workArea()), flip));
    return ScreenSpace::toQt(item, flip).toRect();
}

QRect PopoverController::targetFrame() const
{
    if (!panel_) return {};
    // The content's fitting height at the panel's width; a content that
    // cannot be as narrow as the mode's width makes the panel wider.
    int w = int(PopoverLayout::width(mode_));
    int minimumWidth = 0;
    double h = 0;
    if (hosting_) {
        // The root may have taken its new size before the news of it went
        // up the layouts (a turn each): measure afresh, and let the window
        // know its new least size, which would hold the old height.
        for (QWidget* widget = hosting_; widget; widget = widget == panel_ ? nullptr : widget->parentWidget())
            if (QLayout* own = widget->layout()) {
                own->invalidate();
                own->activate();
            }
        const QLayout* l = hosting_->layout();
        // The window's own least width: the content's, with whatever
        // stands around it.
        minimumWidth = std::max(l->minimumSize().width(), panel_->minimumSizeHint().width());
        w = std::max(w, minimumWidth);
        h = l->hasHeightForWidth() ? l->heightForWidth(w) : l->sizeHint().height();
    }
    // No pointer is asked: under XWayland it is stale while another
    // client has it, and a panel that followed it would move under the hand.
    const QRect button = hangingRect();
    const QRect area = workArea();
    const qreal flip = ScreenSpace::flipLine();
    const ScreenRect frame = PopoverLayout::frame(
        h, mode_, ScreenSpace::toRules(QRectF(button), flip), ScreenSpace::toRules(QRectF(area), flip), minimumWidth);
    return ScreenSpace::toQt(frame, flip).toRect();
}

void PopoverController::layout(double duration)
{
    if (!panel_ || !hosting_) return;
    const QRect frame = targetFrame();
    // Measuring asked the panel's own layouts again; what they would ask
    // is answered.
    contentAsked_ = false;
    for (QWidget* w = hosting_; w; w = w == panel_ ? nullptr : w->parentWidget())
        QCoreApplication::removePostedEvents(w, QEvent::LayoutRequest);
    const bool reduce = reduceMotion && reduceMotion();
    // Most model changes (every tick of every timer) leave the size alone.
    const bool easing = animation_ && animation_->state() == QAbstractAnimation::Running;
    if (panel_->geometry() == frame && !easing) return;
    // A resize on its way to the same frame goes on as it is.
    if (easing && animation_->endValue().toRect() == frame) return;
    if (animation_) animation_->stop();
    if (PopoverLayout::animatesResize(panel_->isVisible(), panel_->height(), frame.height(), reduce)) {
        auto* animation = new QPropertyAnimation(panel_, "geometry", this);
        animation->setDuration(int(duration * 1000));
        animation->setEasingCurve(QEasingCurve::OutCubic);
        // Only the height eases: a content that widens takes its new width
        // and place at once, since the window cannot be narrower than it
        // on the way.
        const QRect now = panel_->geometry();
        animation->setStartValue(QRect(frame.x(), now.y(), frame.width(), now.height()));
        animation->setEndValue(frame);
        animation_ = animation;
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        panel_->setGeometry(frame);
    }
    if (panel_->isVisible() && onFrameChanged) onFrameChanged(frame);
}

void PopoverController::hide()
{
    // The panel stays up while onboarding shows, unless the intro replays.
    if (model_.onboarding().holdsPopover()) return;
    notifications_->post("vesk.popoverWillHide");
    if (mode_.isConfirm()) model_.discardPullConfirm();
    removeDismissMonitors();
    if (keptFrame_) keptFrame_->keep();
    if (panel_) panel_->hide();
    if (onFrameChanged) onFrameChanged(std::nullopt);
}

void PopoverController::revealSettings()
{
    if (!isVisible()) return;
    if (!mode_.isConfirm()) {
        notifications_->post("vesk.showSettings");
        return;
    }
    model_.discardPullConfirm();
    mode_ = PopoverRootMode::menu();
    startOnSettings_ = true;
    replaceRoot();
    startOnSettings_ = false;
    if (anchor_) layout(PopoverLayout::resizeSeconds);
}

void PopoverController::installDismissMonitors()
{
    removeDismissMonitors();
    qApp->installEventFilter(this);
    localMonitor_ = true;
    // What changed while nothing watched is measured at the next change.
    contentAsked_ = true;
    if (watchOutsideClicks) {
        std::weak_ptr<bool> alive = alive_;
        globalMonitor_ = watchOutsideClicks([this, alive](QPoint global) {
            if (!alive.expired()) handleOutsideClick(global);
        });
    }
}

void PopoverController::removeDismissMonitors()
{
    if (localMonitor_) qApp->removeEventFilter(this);
    localMonitor_ = false;
    globalMonitor_.reset();
}

void PopoverController::handleOutsideClick(QPoint global)
{
    if (!isVisible()) return;
    const qreal flip = ScreenSpace::flipLine();
    // The item, or the place in the host's panel that was clicked.
    const std::optional<ScreenRect> buttonRect = anchorRect_ || place_
        ? std::optional<ScreenRect>(ScreenSpace::toRules(QRectF(hangingRect()), flip))
        : std::nullopt;
    // Pixel rectangles cover [x, x + width): compare the pressed pixel's centre.
    const ScreenPoint click = ScreenSpace::toRules(QPointF(global) + QPointF(0.5, 0.5), flip);
    if (PopoverLayout::clickDismisses(click, ScreenSpace::toRules(QRectF(panel_->frameGeometry()), flip), buttonRect))
        hide();
}

bool PopoverController::eventFilter(QObject* watched, QEvent* event)
{
    // The content took another size (a card went, a page grew), whether or
    // not the model changed: the panel measures again. A content that only
    // follows the panel's size asks nothing.
    if (event->type() == QEvent::Resize && watched == root_ && hosting_ && root_->size() != hosting_->size()) {
        contentAsked_ = true;
        queueLayout();
    }
    // A widget of the panel asked for another size (its hint changed, a
    // child came or went): measure again once the news has gone up.
    if (event->type() == QEvent::LayoutRequest && panel_ && watched->isWidgetType()
        && (watched == panel_ || panel_->isAncestorOf(static_cast<QWidget*>(watched)))) {
        contentAsked_ = true;
        queueLayout();
    }
    // A press in one of the app's menus (the drink menu and its submenus)
    // is the menu's: it picks an entry or closes the menu, and the panel
    // stays, wherever the menu stands.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->isWindow()
        && static_cast<QWidget*>(watched)->windowType() != Qt::Popup) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            handleOutsideClick(mouse->globalPosition().toPoint());
    }
    // The event always goes on unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
