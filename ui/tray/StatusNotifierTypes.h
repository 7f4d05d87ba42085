#pragma once
// The structures the StatusNotifierItem and com.canonical.dbusmenu
// protocols carry, with their D-Bus marshalling.

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace bexo {

// One size of an icon: ARGB32 in network byte order.
struct StatusIconPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using StatusIconPixmaps = QList<StatusIconPixmap>;

struct StatusToolTip {
    QString iconName;
    StatusIconPixmaps icon;
    QString title;
    QString text;
};

// A menu entry and its children, each child a variant holding one.
struct StatusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<QDBusVariant> children;
};

struct StatusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using StatusMenuItemPropertiesList = QList<StatusMenuItemProperties>;

struct StatusMenuEvent {
    int id = 0;
    QString event;
    QDBusVariant data;
    uint timestamp = 0;
};
using StatusMenuEvents = QList<StatusMenuEvent>;

// Registers every type above with Qt's D-Bus type system; once is enough.
void registerStatusNotifierTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const StatusIconPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusIconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuEvent& event);

} // namespace bexo

Q_DECLARE_METATYPE(bexo::StatusIconPixmap)
Q_DECLARE_METATYPE(bexo::StatusToolTip)
Q_DECLARE_METATYPE(bexo::StatusMenuLayout)
Q_DECLARE_METATYPE(bexo::StatusMenuItemProperties)
Q_DECLARE_METATYPE(bexo::StatusMenuEvent)
