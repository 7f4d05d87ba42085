/*
 * Lists the screens for the notch and emits changed when that list may read differently. The
 * signal carries no data: screens() builds a fresh list at each call from Qt's screens and the
 * work area, with both rectangles converted into the same space.
 */
#include "ui/devices/notch/DesktopScreenInfoSource.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/design/WorkArea.h"
#include "ui/tray/ScreenSpace.h"

namespace bexo {

DesktopScreenInfoSource::DesktopScreenInfoSource(QObject* parent)
    : QObject(parent)
{
    auto* app = qGuiApp;
    if (!app) return;
    // Screens already present send no screenAdded, so they are watched here.
    for (QScreen* s : QGuiApplication::screens()) watch(s);
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        watch(s);
        changed.emit();
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { changed.emit(); });
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { changed.emit(); });
    // A panel that comes, goes or grows (a larger text size) moves the work area.
    connect(&WorkArea::instance(), &WorkArea::changed, this, [this] { changed.emit(); });
}

// Qt drops these connections when the screen object is destroyed, so a removal has nothing to
// undo.
void DesktopScreenInfoSource::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { changed.emit(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { changed.emit(); });
}

bool DesktopScreenInfoSource::isBuiltInOutput(const QString& name)
{
    // Matches the start of the name in either case: "eDP-1" is built in, "DP-1" and "HDMI-1" are
    // not.
    for (const char* prefix : { "eDP", "LVDS", "DSI" })
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) return true;
    return false;
}

std::vector<ScreenInfo> DesktopScreenInfoSource::screens() const
{
    std::vector<ScreenInfo> list;
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen first, as the rules expect.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Removed before it is prepended, so it is listed once: A, B with B as primary becomes B,
        // A.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    // Read once, so every screen in the list is converted against the same line.
    const qreal flip = ScreenSpace::flipLine();
    for (QScreen* s : screens) {
        ScreenInfo info;
        info.frame = ScreenSpace::toRules(QRectF(s->geometry()), flip);
        info.visibleFrame = ScreenSpace::toRules(QRectF(WorkArea::of(s)), flip);
        info.builtIn = isBuiltInOutput(s->name());
        list.push_back(info);
    }
    return list;
}

} // namespace bexo
