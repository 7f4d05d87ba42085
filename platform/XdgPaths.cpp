/*
 * Builds the app's folder paths from an absolute XDG variable or, failing that, a default under
 * the home folder. Nothing here creates a folder or checks that it exists.
 */
#include "platform/XdgPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace bexo::xdg {

namespace {

std::filesystem::path home()
{
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// Relative values are invalid under the rules and are ignored.
std::filesystem::path base(const char* variable, const char* fallback)
{
    // An unset, empty or relative value takes the fallback: with HOME=/home/me and
    // XDG_CONFIG_HOME=conf, configDirectory() gives /home/me/.config/bexo.
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    return home() / fallback;
}

} // namespace

std::filesystem::path configDirectory()
{
    return base("XDG_CONFIG_HOME", ".config") / "bexo";
}
std::filesystem::path dataDirectory()
{
    return base("XDG_DATA_HOME", ".local/share") / "bexo";
}

std::filesystem::path autostartDirectory()
{
    return base("XDG_CONFIG_HOME", ".config") / "autostart";
}

} // namespace bexo::xdg
