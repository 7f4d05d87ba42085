#include "ui/screens/DesktopBreakScreenPanels.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/controls/KitButton.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/DrawPreferences.h"
#include "ui/screens/BreakScreenView.h"
#include "ui/screens/EscapeKeyGrab.h"
#include "ui/screens/ReminderScreenView.h"
#include "ui/shell/XcbWindowFill.h"

namespace bexo {

// One screen's window; its keys go to the owner. A managed one is an
// ordinary frameless window the window manager shows full screen.
class DesktopBreakScreenPanels::PanelWindow final : public QWidget {
public:
    PanelWindow(DesktopBreakScreenPanels& owner, bool translucent, bool managed)
        : QWidget(nullptr,
            (managed ? Qt::Window : Qt::Tool | Qt::X11BypassWindowManagerHint) | Qt::FramelessWindowHint
                | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
        , owner_(owner)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        if (translucent) setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::StrongFocus);
        setWindowTitle(QStringLiteral("Bexo"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const ScreenKey key = screenKey(event->key(), event->text());
        if (key == ScreenKey::other || !owner_.readingKeys_) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        owner_.keyPressed(key);
    }

private:
    DesktopBreakScreenPanels& owner_;
};

// Under a break screen: the wash, filled by the X server. A click on it is a
// click on the screen beside its texts and mascot.
class DesktopBreakScreenPanels::WashWindow final : public QWindow {
public:
    WashWindow(DesktopBreakScreenPanels& owner, QScreen* screen)
        : QWindow(screen)
        , owner_(owner)
    {
        setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
            | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus);
        setTitle(QStringLiteral("Bexo wash"));
        setGeometry(screen->geometry());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        event->accept();
        if (owner_.events.continueTapped) owner_.events.continueTapped();
    }

private:
    DesktopBreakScreenPanels& owner_;
};

DesktopBreakScreenPanels::Stacking DesktopBreakScreenPanels::sessionStacking()
{
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    return wayland ? Stacking::managed : Stacking::bypass;
}

DesktopBreakScreenPanels::DesktopBreakScreenPanels(std::function<std::uint32_t()> tint, Stacking stacking)
    : tint_(std::move(tint))
    , managed_(stacking == Stacking::managed)
{
}

DesktopBreakScreenPanels::~DesktopBreakScreenPanels()
{
    events = {};
    closeAll();
}

ScreenKey DesktopBreakScreenPanels::screenKey(int qtKey, const QString& text)
{
    if (qtKey == Qt::Key_Escape || text == QStringLiteral("\x1b")) return ScreenKey::escape;
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter || text == QStringLiteral("\r")
        || text == QStringLiteral("\x03"))
        return ScreenKey::returnKey;
    return ScreenKey::other;
}

bool DesktopBreakScreenPanels::compositing()
{
    return CompositorWatch::instance().compositing();
}

QColor DesktopBreakScreenPanels::reminderVeil(bool compositing)
{
    // No blur behind windows here: a dark veil stands in for it.
    return compositing ? QColor(0x16, 0x12, 0x10, 0xB8) : QColor(0x2A, 0x24, 0x21);
}

void DesktopBreakScreenPanels::keyPressed(ScreenKey key)
{
    if (events.keyPressed) events.keyPressed(key);
}

void DesktopBreakScreenPanels::showPanels(const std::function<QWidget*(QWidget* window)>& makeView)
{
    closeAll();
    QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty() && QGuiApplication::primaryScreen()) screens.append(QGuiApplication::primaryScreen());
    const bool reduceMotion = DrawPreferences::reduceMotion(nullptr);
    const bool translucent = compositing();
    const auto fadeIn = [&](QObject* target, const char* property) {
        if (reduceMotion) return;
        auto* fade = new QPropertyAnimation(target, property, target);
        fade->setDuration(fadeMs);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    };
    for (QScreen* screen : screens) {
        auto* window = new PanelWindow(*this, translucent, managed_);
        window->layout()->addWidget(makeView(window));
        // Where the window goes: the whole screen, or over the wash only
        // the box of what the screen draws, its view placed so that it
        // still spans the screen.
        // Under a compositor that fades the windows in, the box would fade
        // over a fading wash and show as a lighter rectangle: one window then.
        // A managed screen is one window too: the wash would bypass the
        // window manager and so be drawn above it.
        QRect placed = screen->geometry();
        auto* breakView = window->findChild<BreakScreenView*>();
        if (breakView && !managed_ && (!translucent || reduceMotion)) {
            auto wash = std::make_unique<WashWindow>(*this, screen);
            const QRect whole = placed;
            breakView->resize(whole.size());
            const std::vector<QRect> boxes = breakView->inkedBoxes();
            if (!boxes.empty() && fillOnServer(*wash, breakView->wash())) {
                // The wash maps first, so the screen's own window stacks above it.
                wash->setOpacity(reduceMotion ? 1.0 : 0.0);
                wash->show();
                fadeIn(wash.get(), "opacity");
                QObject::connect(window, &QObject::destroyed, wash.get(), &QObject::deleteLater);
                washes_.emplace_back(wash.release());
                delete window->layout();
                breakView->move(-boxes.front().topLeft());
                placed = boxes.front().translated(whole.topLeft());
                // The mascot: the same drawing in its own box, its buttons
                // (outside the box) hidden and its name left to the screen's
                // own window. Its window is a child of the wash's: no
                // top-level window of its own, so a screen reader meets the
                // break screen once, and it fades with the wash.
                for (std::size_t i = 1; i < boxes.size(); ++i) {
                    auto* part = new PanelWindow(*this, translucent, false);
                    part->setWindowTitle(QStringLiteral("Bexo mascot"));
                    delete part->layout();
                    auto* mascot = qobject_cast<BreakScreenView*>(makeView(part));
                    if (!mascot) {
                        delete part;
                        continue;
                    }
                    mascot->setAccessibleName(QString());
                    mascot->continueButton()->hide();
                    if (mascot->moreTimeButton()) mascot->moreTimeButton()->hide();
                    mascot->setGeometry(QRect(-boxes[i].topLeft(), whole.size()));
                    part->winId();
                    if (QWindow* handle = part->windowHandle()) handle->setParent(washes_.back().data());
                    part->setGeometry(boxes[i]);
                    part->show();
                    mascot->rise(reduceMotion);
                    QObject::connect(window, &QObject::destroyed, part, &QObject::deleteLater);
                    mascots_.emplace_back(part);
                }
            }
        }
        window->setGeometry(placed);
        window->winId();
        if (QWindow* handle = window->windowHandle()) handle->setScreen(screen);
        window->setGeometry(placed);
        window->setWindowOpacity(reduceMotion ? 1.0 : 0.0);
        if (managed_)
            window->showFullScreen();
        else
            window->show();
        window->raise();
        windows_.emplace_back(window);
        fadeIn(window, "windowOpacity");
        if (auto* view = window->findChild<BreakScreenView*>()) view->rise(reduceMotion);
        if (auto* view = window->findChild<ReminderScreenView*>()) view->rise(reduceMotion);
    }
    if (!windows_.empty()) {
        windows_.front()->activateWindow();
        windows_.front()->setFocus(Qt::ActiveWindowFocusReason);
        if (managed_) overlays_.hold();
    }
}

void DesktopBreakScreenPanels::showBreak(const BreakScreenContent& content)
{
    showPanels([&](QWidget* window) {
        auto* view = new BreakScreenView(
            content,
            [this] {
                if (events.continueTapped) events.continueTapped();
            },
            window);
        view->onMoreTime = [this] {
            if (events.moreTimeTapped) events.moreTimeTapped();
        };
        return view;
    });
}

void DesktopBreakScreenPanels::showTimeLeft(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    for (const QPointer<QWidget>& window : windows_)
        if (window)
            if (auto* view = window->findChild<BreakScreenView*>()) view->setTimeLeft(shown);
}

void DesktopBreakScreenPanels::showReminder(const ReminderScreenContent& content, ReminderCountdown& countdown)
{
    const std::uint32_t tint = tint_ ? tint_() : 0x2B2320;
    const QColor veil = reminderVeil(compositing());
    showPanels([&](QWidget* window) {
        return new ReminderScreenView(
            content, countdown, tint, veil,
            [this](ReminderScreenButton button) {
                if (events.buttonTapped) events.buttonTapped(button);
            },
            window);
    });
}

void DesktopBreakScreenPanels::closeAll()
{
    // Taken out first: closing a window may come back here.
    std::vector<QPointer<QWidget>> closing;
    closing.swap(windows_);
    std::vector<QPointer<QWindow>> washes;
    washes.swap(washes_);
    std::vector<QPointer<QWidget>> mascots;
    mascots.swap(mascots_);
    closing.insert(closing.end(), mascots.begin(), mascots.end());
    for (auto& window : closing) {
        if (!window) continue;
        window->hide();
        window->deleteLater();
    }
    for (auto& wash : washes) {
        if (!wash) continue;
        wash->hide();
        wash->deleteLater();
    }
    overlays_.release();
}

std::size_t DesktopBreakScreenPanels::count() const
{
    std::size_t n = 0;
    for (const auto& window : windows_)
        if (window) ++n;
    return n;
}

bool DesktopBreakScreenPanels::anyVisible() const
{
    for (const auto& window : windows_)
        if (window && window->isVisible()) return true;
    return false;
}

std::vector<QWidget*> DesktopBreakScreenPanels::windows() const
{
    std::vector<QWidget*> out;
    for (const auto& window : windows_)
        if (window) out.push_back(window.data());
    return out;
}

std::vector<QWindow*> DesktopBreakScreenPanels::washes() const
{
    std::vector<QWindow*> out;
    for (const auto& wash : washes_)
        if (wash) out.push_back(wash.data());
    return out;
}

bool DesktopBreakScreenPanels::grabEscape()
{
    if (!escape_) escape_ = std::make_unique<EscapeKeyGrab>();
    return escape_->grab([this] { keyPressed(ScreenKey::escape); });
}

void DesktopBreakScreenPanels::releaseEscape()
{
    if (escape_) escape_->release();
}

} // namespace bexo
