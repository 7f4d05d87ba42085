#include "ui/tray/StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QImage>
#include <QtEndian>

#include <dbus/dbus.h>

#include "app/AppInfo.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

constexpr Log kLog("shell");
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kWatcherInterface = "org.kde.StatusNotifierWatcher";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
// The sizes panels copy: 16 to 32 in most panels, 48 and 64 on HiDPI.
constexpr int kSizes[] = { 16, 22, 24, 32, 48, 64 };
// Menu ids: 0 is the root, entries count from 1.
constexpr int kRoot = 0;
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";

StatusIconPixmap pixmapOf(const QIcon& icon, int side)
{
    const QImage image = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    StatusIconPixmap pixmap;
    pixmap.width = image.width();
    pixmap.height = image.height();
    pixmap.bytes.resize(qsizetype(image.width()) * image.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.bytes.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4) qToBigEndian(line[x], out);
    }
    return pixmap;
}

} // namespace

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , bus_(std::move(bus))
    , service_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid()))
{
    registerStatusNotifierTypes();
    new StatusNotifierItemAdaptor(this);
    menuObject_ = new QObject(this);
    new StatusNotifierMenuAdaptor(menuObject_, this);
    exported_ = bus_.registerObject(QString::fromLatin1(itemPath), this, QDBusConnection::ExportAdaptors);
    bus_.registerObject(QString::fromLatin1(menuPath), menuObject_, QDBusConnection::ExportAdaptors);
}

StatusNotifierItem::~StatusNotifierItem()
{
    bus_.unregisterObject(QString::fromLatin1(menuPath));
    bus_.unregisterObject(QString::fromLatin1(itemPath));
    if (registered_) bus_.unregisterService(service_);
    for (DBusMessage* made : { toolTipSignal_, iconSignal_ })
        if (made) dbus_message_unref(made);
}

bool StatusNotifierItem::hostAvailable(const QDBusConnection& bus)
{
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(watcherService),
        QString::fromLatin1(kWatcherPath), QString::fromLatin1(kProperties), QStringLiteral("Get"));
    call << QString::fromLatin1(kWatcherInterface) << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage answer = bus.call(call, QDBus::Block, 2000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return false;
    return answer.arguments().first().value<QDBusVariant>().variant().toBool();
}

bool StatusNotifierItem::registerWithWatcher()
{
    if (!registered_) registered_ = bus_.registerService(service_);
    if (!registered_) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(watcherService),
        QString::fromLatin1(kWatcherPath), QString::fromLatin1(kWatcherInterface),
        QStringLiteral("RegisterStatusNotifierItem"));
    call << service_;
    const QDBusMessage answer = bus_.call(call, QDBus::Block, 2000);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        kLog.info("the tray host did not take the status item: " + answer.errorMessage().toStdString());
        return false;
    }
    return true;
}

void StatusNotifierItem::setIcon(const QIcon& icon)
{
    // Drawn when a host reads it: a picture that changes again before any
    // host asks is never drawn.
    icon_ = icon;
    pixmaps_.reset();
    Q_EMIT newIcon();
    announce("NewIcon", iconSignal_);
}

const StatusIconPixmaps& StatusNotifierItem::pixmaps() const
{
    if (!pixmaps_) {
        StatusIconPixmaps pixmaps;
        if (!icon_.isNull()) {
            ++iconRenders_;
            for (int side : kSizes) pixmaps.append(pixmapOf(icon_, side));
        }
        pixmaps_ = std::move(pixmaps);
    }
    return *pixmaps_;
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text, const QString& accessibleDescription)
{
    if (title == title_ && text == text_ && accessibleDescription == accessible_) return;
    title_ = title;
    text_ = text;
    accessible_ = accessibleDescription;
    Q_EMIT newToolTip();
    announce("NewToolTip", toolTipSignal_);
}

void StatusNotifierItem::announce(const char* member, DBusMessage*& made)
{
    // Sent from here with libdbus, on the connection Qt made: an adaptor's
    // signal would be handed to Qt's bus thread, woken once a second to
    // marshal and write it. libdbus writes at once from any thread, and
    // the message is the one Qt would send: the item's path, its
    // interface, no arguments, no reply asked.
    if (!exported_) return;
    auto* connection = static_cast<DBusConnection*>(bus_.internalPointer());
    if (!connection) return;
    // Made once (checking the path, interface and name costs more than
    // sending it), and sent as a copy, which the connection numbers anew.
    if (!made) {
        made = dbus_message_new_signal(itemPath, kItemInterface, member);
        if (!made) return;
        dbus_message_set_no_reply(made, TRUE);
    }
    DBusMessage* message = dbus_message_copy(made);
    if (!message) return;
    dbus_connection_send(connection, message, nullptr);
    dbus_message_unref(message);
    // libdbus leaves the message queued when the bus thread holds the
    // socket at that moment (it is reading) or the socket is full; Qt's
    // thread then writes it with the next message it sends. One that
    // nobody answers makes that happen now.
    if (dbus_connection_has_messages_to_send(connection))
        bus_.send(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping")));
}

void StatusNotifierItem::setMenu(std::vector<MenuEntry> entries)
{
    menu_ = std::move(entries);
    ++menuRevision_;
    Q_EMIT menuLayoutUpdated(menuRevision_, kRoot);
}

StatusToolTip StatusNotifierItem::toolTip() const
{
    StatusToolTip tip;
    tip.title = title_;
    tip.text = text_;
    return tip;
}

std::optional<QPoint> StatusNotifierItem::placeOf(int x, int y)
{
    if (x == 0 && y == 0) return std::nullopt;
    return QPoint(x, y);
}

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item)
    , item_(item)
{
    // NewIcon and NewToolTip are sent by the item itself (announce); they
    // stay declared here for the interface's introspection.
}

QString StatusNotifierItemAdaptor::id() const
{
    return QString::fromLatin1(AppInfo::identifier);
}

QString StatusNotifierItemAdaptor::title() const
{
    return QString::fromUtf8(AppInfo::name);
}

void StatusNotifierItemAdaptor::Activate(int x, int y)
{
    if (item_->onActivate) item_->onActivate(StatusNotifierItem::placeOf(x, y));
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y)
{
    if (item_->onSecondaryActivate) item_->onSecondaryActivate(StatusNotifierItem::placeOf(x, y));
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y)
{
    if (item_->onContextMenu) item_->onContextMenu(StatusNotifierItem::placeOf(x, y));
}

void StatusNotifierItemAdaptor::Scroll(int, const QString&) { }

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token)
{
    // Bounded: a token is a short id.
    if (token.size() <= 256 && item_->onActivationToken) item_->onActivationToken(token);
}

StatusNotifierMenuAdaptor::StatusNotifierMenuAdaptor(QObject* object, StatusNotifierItem* item)
    : QDBusAbstractAdaptor(object)
    , item_(item)
{
    connect(item, &StatusNotifierItem::menuLayoutUpdated, this, &StatusNotifierMenuAdaptor::LayoutUpdated);
}

QVariantMap StatusNotifierMenuAdaptor::propertiesOf(int id) const
{
    QVariantMap properties;
    if (id == kRoot) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
        return properties;
    }
    const auto& menu = item_->menu();
    if (id < 1 || id > int(menu.size())) return properties;
    // Underscores mark mnemonics in dbusmenu labels: a literal one doubles.
    QString label = menu[std::size_t(id - 1)].label;
    label.replace(QLatin1Char('_'), QStringLiteral("__"));
    properties.insert(QStringLiteral("label"), label);
    properties.insert(QStringLiteral("enabled"), true);
    properties.insert(QStringLiteral("visible"), true);
    return properties;
}

uint StatusNotifierMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList&, StatusMenuLayout& layout)
{
    layout = {};
    layout.id = parentId;
    layout.properties = propertiesOf(parentId);
    if (parentId == kRoot && recursionDepth != 0)
        for (int id = 1; id <= int(item_->menu().size()); ++id) {
            StatusMenuLayout child;
            child.id = id;
            child.properties = propertiesOf(id);
            layout.children.append(QDBusVariant(QVariant::fromValue(child)));
        }
    return item_->menuRevision();
}

StatusMenuItemPropertiesList StatusNotifierMenuAdaptor::GetGroupProperties(const QList<int>& ids, const QStringList&)
{
    StatusMenuItemPropertiesList list;
    for (int id : ids.mid(0, 64)) list.append({ id, propertiesOf(id) });
    return list;
}

QDBusVariant StatusNotifierMenuAdaptor::GetProperty(int id, const QString& name)
{
    return QDBusVariant(propertiesOf(id).value(name));
}

bool StatusNotifierMenuAdaptor::triggers(int id, const QString& eventId)
{
    if (eventId != QLatin1String("clicked")) return true;
    const auto& menu = item_->menu();
    if (id < 1 || id > int(menu.size())) return false;
    // The action may change the menu: run a copy.
    const auto action = menu[std::size_t(id - 1)].action;
    // After the host's menu has closed, so a window that opens takes the
    // focus from the panel rather than losing it to the menu's close.
    QMetaObject::invokeMethod(
        item_, [action] { if (action) action(); }, Qt::QueuedConnection);
    return true;
}

void StatusNotifierMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    triggers(id, eventId);
}

QList<int> StatusNotifierMenuAdaptor::EventGroup(const StatusMenuEvents& events)
{
    QList<int> errors;
    for (const StatusMenuEvent& event : events.mid(0, 64))
        if (!triggers(event.id, event.event)) errors.append(event.id);
    return errors;
}

bool StatusNotifierMenuAdaptor::AboutToShow(int)
{
    return false;
}

QList<int> StatusNotifierMenuAdaptor::AboutToShowGroup(const QList<int>&, QList<int>& idErrors)
{
    idErrors.clear();
    return {};
}

} // namespace bexo
