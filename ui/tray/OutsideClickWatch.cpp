#include "ui/tray/OutsideClickWatch.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace bexo {

namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

OutsideClickWatch::OutsideClickWatch(std::function<void(QPoint)> report, bool skipOwnWindows, QObject* parent)
    : QObject(parent)
    , report_(std::move(report))
    , skipOwnWindows_(skipOwnWindows)
    , input_(XI_RawButtonPress, [this](const std::vector<int>& buttons) { pressed(buttons); })
{
}

OutsideClickWatch::~OutsideClickWatch() = default;

void OutsideClickWatch::stop()
{
    input_.stop();
    report_ = nullptr;
}

void OutsideClickWatch::pressed(const std::vector<int>& buttons)
{
    if (std::none_of(buttons.begin(), buttons.end(), closesOn)) return;
    Display* display = asDisplay(input_.display());
    // Raw events carry no position: ask where the pointer is now.
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int buttonMask = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX, &winY, &buttonMask))
        return;
    // A press on one of the app's own windows reaches that window as well,
    // which judges it itself; a position compared with a window that moved
    // or resized since the press would take it for one outside.
    if (skipOwnWindows_ && child && QWidget::find(WId(child))) return;
    // X reports device pixels; Qt's global coordinates are logical.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const QPoint at(int(rootX / ratio), int(rootY / ratio));
    // The report may end this watch: keep the callback alive while it runs.
    const auto report = report_;
    if (report) report(at);
}

Subscription OutsideClickWatch::start(std::function<void(QPoint)> report)
{
    return held(new OutsideClickWatch(std::move(report)));
}

Subscription OutsideClickWatch::startOutside(std::function<void(QPoint)> report)
{
    return held(new OutsideClickWatch(std::move(report), true));
}

Subscription OutsideClickWatch::held(OutsideClickWatch* watch)
{
    if (!watch->watching()) {
        delete watch;
        return {};
    }
    // Ended from inside its own report, so it goes on the next turn.
    return Subscription([watch] {
        watch->stop();
        watch->deleteLater();
    });
}

} // namespace bexo
