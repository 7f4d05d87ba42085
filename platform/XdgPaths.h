#pragma once
// Where the app keeps its files, after the XDG base-directory rules.

#include <filesystem>

namespace bexo::xdg {

// $XDG_CONFIG_HOME/bexo, default ~/.config/bexo.
std::filesystem::path configDirectory();
// $XDG_DATA_HOME/bexo, default ~/.local/share/bexo.
std::filesystem::path dataDirectory();
// $XDG_CONFIG_HOME/autostart, default ~/.config/autostart: entries the
// desktop starts at login.
std::filesystem::path autostartDirectory();

} // namespace bexo::xdg
