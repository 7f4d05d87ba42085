#include "ui/hotkeys/GnomeCustomShortcuts.h"

#include <algorithm>
#include <memory>

#include "app/hotkeys/HotkeyRoute.h"
#include "ui/hotkeys/X11Hotkeys.h"

// After Qt's headers: Xlib's macros would rename Qt's names.
#include <X11/Xlib.h>
#include <gio/gio.h>

namespace bexo {

namespace {

constexpr const char* kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char* kEntrySchema = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char* kListKey = "custom-keybindings";
constexpr const char* kFolder = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";
constexpr const char* kOwnPrefix = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/bexo-";

struct Unref {
    void operator()(GSettings* settings) const { g_object_unref(settings); }
};
using Settings = std::unique_ptr<GSettings, Unref>;

bool schemaInstalled(const char* id)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, id, TRUE);
    if (!schema) return false;
    g_settings_schema_unref(schema);
    return true;
}

std::vector<std::string> listed(GSettings* list)
{
    std::vector<std::string> paths;
    gchar** values = g_settings_get_strv(list, kListKey);
    for (gchar** v = values; v && *v; ++v) paths.emplace_back(*v);
    g_strfreev(values);
    return paths;
}

bool own(const std::string& path)
{
    return path.rfind(kOwnPrefix, 0) == 0;
}

bool store(GSettings* list, const std::vector<std::string>& paths)
{
    std::vector<const gchar*> values;
    for (const std::string& p : paths) values.push_back(p.c_str());
    values.push_back(nullptr);
    const bool written = g_settings_set_strv(list, kListKey, values.data());
    g_settings_sync();
    return written;
}

} // namespace

bool GnomeCustomShortcuts::available()
{
    return schemaInstalled(kListSchema) && schemaInstalled(kEntrySchema);
}

std::string GnomeCustomShortcuts::path(HotkeyAction action)
{
    return std::string(kFolder) + "bexo-" + std::string(HotkeyRoutes::commandWord(action)) + "/";
}

std::optional<std::string> GnomeCustomShortcuts::binding(const HotkeyCombo& combo)
{
    const std::uint32_t sym = X11Hotkeys::keysym(combo.keyCode);
    const char* name = sym ? XKeysymToString(sym) : nullptr;
    if (!name) return std::nullopt;
    std::string text;
    if (combo.modifiers & HotkeyCombo::control) text += "<Control>";
    if (combo.modifiers & HotkeyCombo::alt) text += "<Alt>";
    if (combo.modifiers & HotkeyCombo::shift) text += "<Shift>";
    if (combo.modifiers & HotkeyCombo::super) text += "<Super>";
    return text + name;
}

bool GnomeCustomShortcuts::added()
{
    if (!available()) return false;
    Settings list(g_settings_new(kListSchema));
    const auto paths = listed(list.get());
    return std::any_of(paths.begin(), paths.end(), own);
}

bool GnomeCustomShortcuts::add(const std::vector<Entry>& entries)
{
    if (!available()) return false;
    Settings list(g_settings_new(kListSchema));
    std::vector<std::string> paths = listed(list.get());
    paths.erase(std::remove_if(paths.begin(), paths.end(), own), paths.end());
    bool written = true;
    for (const Entry& entry : entries) {
        const std::string where = path(entry.action);
        Settings one(g_settings_new_with_path(kEntrySchema, where.c_str()));
        written = g_settings_set_string(one.get(), "name", entry.name.c_str()) && written;
        written = g_settings_set_string(one.get(), "command", entry.command.c_str()) && written;
        written = g_settings_set_string(one.get(), "binding", entry.binding.c_str()) && written;
        paths.push_back(where);
    }
    return store(list.get(), paths) && written;
}

bool GnomeCustomShortcuts::remove()
{
    if (!available()) return false;
    Settings list(g_settings_new(kListSchema));
    std::vector<std::string> paths = listed(list.get());
    for (const std::string& p : paths)
        if (own(p)) {
            Settings one(g_settings_new_with_path(kEntrySchema, p.c_str()));
            for (const char* key : { "name", "command", "binding" }) g_settings_reset(one.get(), key);
        }
    paths.erase(std::remove_if(paths.begin(), paths.end(), own), paths.end());
    return store(list.get(), paths);
}

} // namespace bexo
