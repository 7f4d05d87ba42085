#pragma once
// The app's tray icon, drawn rather than loaded so it is sharp at any size.

#include <QIcon>

namespace bexo {

QIcon appIcon();

} // namespace bexo
