/*
 * Borrows the X connection that Qt itself opened; Qt keeps ownership, so callers must not close
 * it.
 */
#include "ui/shell/QtXcbConnection.h"

#include <QGuiApplication>

namespace bexo {

xcb_connection_t* qtXcbConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace bexo
