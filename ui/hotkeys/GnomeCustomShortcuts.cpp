/*
 * Registers the app's hotkeys as GNOME custom shortcuts by writing GSettings through a GIO library
 * loaded at run time. GNOME keeps one list of entry paths, and each path holds a name, a command
 * and a binding. Entries of this app are told from the user's by a path prefix, so adding and
 * removing rewrite the list while keeping foreign paths in order. The public calls that touch
 * settings check available() first, since the helpers use the function table without a null check.
 */
#include "ui/hotkeys/GnomeCustomShortcuts.h"

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "app/hotkeys/HotkeyRoute.h"
#include "core/foundation/Log.h"
#include "ui/hotkeys/X11Hotkeys.h"

// After Qt's headers: Xlib's macros would rename Qt's names.
#include <X11/Xlib.h>
#include <gio/gio.h>

namespace bexo {

namespace {

constexpr const char* kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
// This schema has no fixed path: each shortcut is an instance of it at its own path, hence
// settingsNewWithPath.
constexpr const char* kEntrySchema = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char* kListKey = "custom-keybindings";
constexpr const char* kFolder = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";
// Must stay equal to kFolder plus the "bexo-" that path() adds, or own() would no longer recognise
// the entries add() writes.
constexpr const char* kOwnPrefix = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/bexo-";

// GIO is loaded when the Hotkeys page first asks: it and what it needs
// (GObject, libmount, libselinux, ...) are seven libraries the loader would
// map and relocate before the tray icon, for a page few people open.
struct Gio {
    // decltype does not evaluate its operand, so the pointers get GIO's exact signatures without
    // the program linking to it.
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault = nullptr;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new) settingsNew = nullptr;
    decltype(&g_settings_new_with_path) settingsNewWithPath = nullptr;
    decltype(&g_settings_get_strv) getStrv = nullptr;
    decltype(&g_settings_set_strv) setStrv = nullptr;
    decltype(&g_settings_set_string) setString = nullptr;
    decltype(&g_settings_reset) reset = nullptr;
    decltype(&g_settings_sync) sync = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_strfreev) strfreev = nullptr;
};

// None when GIO cannot be loaded: then GNOME's shortcuts are not offered.
const Gio* gio()
{
    // Runs once per process and keeps a failure too: after a null result no later call tries to
    // load again. The library is never closed, as the pointers lead into it.
    static const Gio* const loaded = []() -> const Gio* {
        constexpr Log log("hotkeys");
        void* library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            log.error(std::string("GIO not loaded, GNOME's shortcuts not offered: ") + (error ? error : ""));
            return nullptr;
        }
        static Gio calls;
        bool bound = true;
        // A missing function is logged and binding goes on, so the log names every gap; one gap is
        // enough to return null, so callers never see a partly filled table.
        const auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            if (!function) log.error(std::string("GIO lacks ") + name);
            bound = bound && function;
        };
        bind(calls.schemaSourceGetDefault, "g_settings_schema_source_get_default");
        bind(calls.schemaSourceLookup, "g_settings_schema_source_lookup");
        bind(calls.schemaUnref, "g_settings_schema_unref");
        bind(calls.settingsNew, "g_settings_new");
        bind(calls.settingsNewWithPath, "g_settings_new_with_path");
        bind(calls.getStrv, "g_settings_get_strv");
        bind(calls.setStrv, "g_settings_set_strv");
        bind(calls.setString, "g_settings_set_string");
        bind(calls.reset, "g_settings_reset");
        bind(calls.sync, "g_settings_sync");
        bind(calls.objectUnref, "g_object_unref");
        bind(calls.strfreev, "g_strfreev");
        return bound ? &calls : nullptr;
    }();
    return loaded;
}

struct Unref {
    void operator()(GSettings* settings) const { gio()->objectUnref(settings); }
};
using Settings = std::unique_ptr<GSettings, Unref>;

bool schemaInstalled(const char* id)
{
    // g_settings_new aborts the program on a schema that is not installed, so this check has to
    // come first. The source is borrowed, while the looked-up schema is a reference to give back.
    // TRUE searches parent sources as well.
    GSettingsSchemaSource* source = gio()->schemaSourceGetDefault();
    if (!source) return false;
    GSettingsSchema* schema = gio()->schemaSourceLookup(source, id, TRUE);
    if (!schema) return false;
    gio()->schemaUnref(schema);
    return true;
}

std::vector<std::string> listed(GSettings* list)
{
    std::vector<std::string> paths;
    gchar** values = gio()->getStrv(list, kListKey);
    for (gchar** v = values; v && *v; ++v) paths.emplace_back(*v);
    gio()->strfreev(values);
    return paths;
}

bool own(const std::string& path)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // path ending in "custom0/" is foreign, one ending in "bexo-x/" is ours.
    return path.rfind(kOwnPrefix, 0) == 0;
}

bool store(GSettings* list, const std::vector<std::string>& paths)
{
    // These pointers borrow from `paths` and need the closing null. With no paths the array is
    // just that null, which stores an empty list.
    std::vector<const gchar*> values;
    for (const std::string& p : paths) values.push_back(p.c_str());
    values.push_back(nullptr);
    const bool written = gio()->setStrv(list, kListKey, values.data());
    // GSettings writes asynchronously; sync waits for pending writes, including the entry keys set
    // before this call. The result still reports only whether the list was accepted.
    gio()->sync();
    return written;
}

} // namespace

bool GnomeCustomShortcuts::available()
{
    return gio() && schemaInstalled(kListSchema) && schemaInstalled(kEntrySchema);
}

std::string GnomeCustomShortcuts::path(HotkeyAction action)
{
    // An action always yields the same path, so adding it again overwrites its entry. GSettings
    // requires the slash at the end.
    return std::string(kFolder) + "bexo-" + std::string(HotkeyRoutes::commandWord(action)) + "/";
}

std::optional<std::string> GnomeCustomShortcuts::binding(const HotkeyCombo& combo)
{
    const std::uint32_t sym = X11Hotkeys::keysym(combo.keyCode);
    // A key without a keysym or without an X name has no binding. Control and Alt with the key
    // named "t" give "<Control><Alt>t".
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
    Settings list(gio()->settingsNew(kListSchema));
    const auto paths = listed(list.get());
    return std::any_of(paths.begin(), paths.end(), own);
}

bool GnomeCustomShortcuts::add(const std::vector<Entry>& entries)
{
    if (!available()) return false;
    Settings list(gio()->settingsNew(kListSchema));
    std::vector<std::string> paths = listed(list.get());
    // Our old paths go first, so adding twice leaves no duplicates.
    paths.erase(std::remove_if(paths.begin(), paths.end(), own), paths.end());
    bool written = true;
    for (const Entry& entry : entries) {
        const std::string where = path(entry.action);
        Settings one(gio()->settingsNewWithPath(kEntrySchema, where.c_str()));
        // The call stands left of `&& written`, so every key is still attempted after an earlier
        // failure. The list is stored last, when the entries it points to have been set.
        written = gio()->setString(one.get(), "name", entry.name.c_str()) && written;
        written = gio()->setString(one.get(), "command", entry.command.c_str()) && written;
        written = gio()->setString(one.get(), "binding", entry.binding.c_str()) && written;
        paths.push_back(where);
    }
    return store(list.get(), paths) && written;
}

bool GnomeCustomShortcuts::remove()
{
    if (!available()) return false;
    Settings list(gio()->settingsNew(kListSchema));
    std::vector<std::string> paths = listed(list.get());
    // The keys are reset while the paths are still known; the erase below forgets them. With no
    // entry of ours the same list is written back.
    for (const std::string& p : paths)
        if (own(p)) {
            Settings one(gio()->settingsNewWithPath(kEntrySchema, p.c_str()));
            for (const char* key : { "name", "command", "binding" }) gio()->reset(one.get(), key);
        }
    paths.erase(std::remove_if(paths.begin(), paths.end(), own), paths.end());
    return store(list.get(), paths);
}

} // namespace bexo
