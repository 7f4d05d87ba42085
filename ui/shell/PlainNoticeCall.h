#pragma once

#include <string>

#include <QDBusMessage>
#include <QVariantMap>

namespace bexo {

// A desktop notification from the app with only a body, for the moments the
// notification service cannot carry it: before it exists at start, after
// its event loop has ended at quit, or from a piece that failed to load. The
// caller sends it, or waits for it when the process ends next.
QDBusMessage plainNoticeCall(const std::string& body, const QVariantMap& hints = {});

// The hint that lets the desktop file the notice under the app's entry.
QVariantMap desktopEntryHint();

} // namespace bexo
