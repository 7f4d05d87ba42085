/*
 * Marshals the tray icon, tooltip and menu structures to and from D-Bus, and registers them with
 * Qt's type system. The operators come in pairs that must handle the same fields in the same
 * order, because that order is the structure's signature on the bus. Nested types are streamed
 * through one another, as a tooltip streams its list of pixmaps. Registration has to run before
 * such values travel inside variants or calls, since Qt finds the operators through it.
 */
#include "ui/tray/StatusNotifierTypes.h"

#include <QDBusMetaType>

namespace bexo {

// The work sits in the initialiser of a function-local static, so it runs on the first call only,
// even when several threads make that call at once.
void registerStatusNotifierTypes()
{
    static const bool registered = [] {
        // A list needs a registration of its own, and its signature is built from that of its
        // element, which is registered just before it.
        qDBusRegisterMetaType<StatusIconPixmap>();
        qDBusRegisterMetaType<StatusIconPixmaps>();
        qDBusRegisterMetaType<StatusToolTip>();
        qDBusRegisterMetaType<StatusMenuLayout>();
        qDBusRegisterMetaType<StatusMenuItemProperties>();
        qDBusRegisterMetaType<StatusMenuItemPropertiesList>();
        qDBusRegisterMetaType<StatusMenuEvent>();
        qDBusRegisterMetaType<StatusMenuEvents>();
        return true;
    }();
    (void)registered;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusIconPixmap& pixmap)
{
    argument.beginStructure();
    // On the bus this is (iiay): two 32-bit integers and a byte array.
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusIconPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusToolTip& tip)
{
    argument.beginStructure();
    // The signature is (sa(iiay)ss); the icon's pixmaps form an array of structures and may be
    // empty.
    argument << tip.iconName << tip.icon << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusToolTip& tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.icon >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuLayout& layout)
{
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // Naming the element type lets an entry without children still marshal as an empty array of
    // variants, which keeps the signature (ia{sv}av) whatever the count.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const QDBusVariant& child : layout.children) argument << child;
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuLayout& layout)
{
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    // Children are appended below, so a layout that is read into twice would otherwise keep the
    // old ones.
    layout.children.clear();
    argument.beginArray();
    // Here atEnd() speaks of the array just opened, not of the structure around it.
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        layout.children.append(child);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuItemProperties& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuItemProperties& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusMenuEvent& event)
{
    argument.beginStructure();
    // The signature is (isvu); the data stays wrapped in its variant, so an event can carry a
    // value of a different type each time.
    argument << event.id << event.event << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.event >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace bexo
