#pragma once
// The app's icon: drawn rather than loaded for the tray so it is sharp at any
// size, and the coloured application icon taken from the resources.

#include <filesystem>
#include <optional>

#include <QIcon>
#include <QPixmap>

namespace bexo {

QIcon appIcon();
// The drawn icon at one size in pixels.
QPixmap appIconPixmap(int size);

// The coloured icon's file in `resources`: icons/NotificationIcon.png, else
// icons/BexoAppIcon.icns; none when neither is there.
std::optional<std::filesystem::path> colorAppIconFile(const std::filesystem::path& resources);

// The application icon: the file's image, or the drawn icon when there is
// no file. None when the found file cannot be loaded (the icon then stays
// as it is).
std::optional<QIcon> colorAppIcon(const std::filesystem::path& resources);

} // namespace bexo
