#pragma once
// The app's icon in a panel that hosts StatusNotifierItems (GNOME's
// AppIndicator extension, KDE, Xfce's status tray, waybar): the picture in
// the sizes hosts copy, the tooltip and its accessible text, the place the
// host passes with a click, and a small menu (com.canonical.dbusmenu).
// Every property a host reads is published, and a picture goes out only
// when it changed. Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "ui/tray/StatusNotifierTypes.h"

struct DBusMessage;

namespace bexo {

class StatusNotifierItem : public QObject {
    Q_OBJECT
public:
    struct MenuEntry {
        QString label;
        std::function<void()> action;
    };

    static constexpr const char* itemPath = "/StatusNotifierItem";
    static constexpr const char* menuPath = "/MenuBar";
    static constexpr const char* watcherService = "org.kde.StatusNotifierWatcher";

    explicit StatusNotifierItem(QDBusConnection bus, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a watcher runs on the bus with a host registered to it: then
    // a host shows the item.
    static bool hostAvailable(const QDBusConnection& bus);
    // Takes the item's name and registers with the watcher (again after the
    // watcher restarted); false when no watcher answers.
    bool registerWithWatcher();

    // The picture, drawn at each size a panel copies once a host reads it.
    // The caller sends a picture only when it changed: each one is told to
    // the host.
    void setIcon(const QIcon& icon);
    // The tooltip and what a screen reader says for the icon, told to the
    // host in one signal (it reads both again): none when neither changed.
    void setToolTip(const QString& title, const QString& text, const QString& accessibleDescription);
    void setMenu(std::vector<MenuEntry> entries);

    // A primary click (or the host's activation) at a place on screen, in
    // the desktop's pixels; none when the host gave no place (0, 0).
    std::function<void(std::optional<QPoint>)> onActivate;
    std::function<void(std::optional<QPoint>)> onSecondaryActivate;
    // The host asks the app to show its own menu at a place.
    std::function<void(std::optional<QPoint>)> onContextMenu;
    // The host hands over a token that lets the next window take the focus.
    std::function<void(const QString&)> onActivationToken;

    // What the D-Bus side reads.
    const StatusIconPixmaps& pixmaps() const;
    // How many pictures were drawn for hosts.
    int iconRenders() const { return iconRenders_; }
    const QString& accessibleDescription() const { return accessible_; }
    StatusToolTip toolTip() const;
    QString serviceName() const { return service_; }
    const std::vector<MenuEntry>& menu() const { return menu_; }
    uint menuRevision() const { return menuRevision_; }

    // The host's position as one: (0, 0) is "no place".
    static std::optional<QPoint> placeOf(int x, int y);

Q_SIGNALS:
    void newIcon();
    void newToolTip();
    void menuLayoutUpdated(uint revision, int parent);

private:
    // Sends the item's signal `member` to the hosts: a copy of `made`,
    // made on first use.
    void announce(const char* member, DBusMessage*& made);

    QDBusConnection bus_;
    QString service_;
    QObject* menuObject_ = nullptr;
    QIcon icon_;
    mutable std::optional<StatusIconPixmaps> pixmaps_;
    mutable int iconRenders_ = 0;
    QString title_;
    QString text_;
    QString accessible_;
    std::vector<MenuEntry> menu_;
    uint menuRevision_ = 1;
    bool registered_ = false;
    // Whether the item's object is on the bus.
    bool exported_ = false;
    // The two signals it sends, as made once.
    DBusMessage* toolTipSignal_ = nullptr;
    DBusMessage* iconSignal_ = nullptr;
};

// org.kde.StatusNotifierItem on the item's object.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(bexo::StatusIconPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(bexo::StatusIconPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(bexo::StatusIconPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(bexo::StatusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString IconAccessibleDesc READ accessibleDescription)
    Q_PROPERTY(QString AttentionAccessibleDesc READ accessibleDescription)
public:
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    StatusIconPixmaps iconPixmap() const { return item_->pixmaps(); }
    StatusIconPixmaps noPixmaps() const { return {}; }
    StatusToolTip toolTip() const { return item_->toolTip(); }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(QString::fromLatin1(StatusNotifierItem::menuPath)); }
    QString accessibleDescription() const { return item_->accessibleDescription(); }

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);
    void ProvideXdgActivationToken(const QString& token);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* item_;
};

// com.canonical.dbusmenu on the menu's object: a flat list of entries.
class StatusNotifierMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    StatusNotifierMenuAdaptor(QObject* object, StatusNotifierItem* item);

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // The entry's properties; the root (0) only says it has children.
    QVariantMap propertiesOf(int id) const;

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, bexo::StatusMenuLayout& layout);
    bexo::StatusMenuItemPropertiesList GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const bexo::StatusMenuEvents& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    bool triggers(int id, const QString& eventId);

    StatusNotifierItem* item_;
};

} // namespace bexo
