/*
 * Keeps the login item's on or off state in a single desktop entry file and nowhere else, so each
 * query reads the file afresh. A small line scanner finds keys in the entry's main group, and the
 * queries and the mending step build on it. Registering and mending both produce the whole text
 * through entryText and replace the file atomically, so an entry is never edited in place.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/XdgPaths.h"
#include "platform/linux/DesktopEntryExec.h"

namespace bexo {

namespace {

// An autostart entry is a few lines; anything larger is not ours to read.
constexpr std::size_t kEntryLimit = 64 * 1024;

// The result is a view into the same characters. Dropping a trailing '\r' lets files with CRLF
// line ends parse like the others.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Calls `visit(key, value)` for each entry of the main group, in order,
// until it answers true; answers whether one did.
template <class Visit> bool anyMainGroupEntry(std::string_view text, Visit visit)
{
    bool inMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and the
        // same text would be scanned forever.
        text = end == std::string_view::npos ? std::string_view {} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Another group, such as "[Desktop Action New]", clears the flag, so its own Exec key
            // is not taken for the entry's.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        // Splits at the first '=' only: "Exec=env A=1 bexo" gives the key "Exec" and the value
        // "env A=1 bexo".
        const auto equals = line.find('=');
        if (inMainGroup && equals != std::string_view::npos
            && visit(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))))
            return true;
    }
    return false;
}

// The value of `wanted` in the entry's main group; none when absent.
std::optional<std::string_view> mainGroupValue(std::string_view text, std::string_view wanted)
{
    // The first match wins. The view points into `text`, which must outlive it.
    std::optional<std::string_view> found;
    anyMainGroupEntry(text, [&](std::string_view key, std::string_view value) {
        if (key != wanted) return false;
        found = value;
        return true;
    });
    return found;
}

bool isExecutableFile(const std::filesystem::path& path)
{
    // The error overload makes a missing path answer false instead of throwing. The regular file
    // test is needed because a folder can pass the X_OK check too.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The first executable `name` in the folders of `searchPath`.
std::optional<std::filesystem::path> findOnPath(std::string_view name, std::string_view searchPath)
{
    while (true) {
        const auto colon = searchPath.find(':');
        // With no colon left, this takes the whole rest. For "/usr/bin::bin:/opt/b", /usr/bin and
        // /opt/b are tried, and the empty entry and "bin" are skipped.
        const std::string_view folder = searchPath.substr(0, colon);
        // An empty or relative entry names the working folder at login,
        // which is no place to find the program.
        if (!folder.empty() && folder.front() == '/') {
            const std::filesystem::path candidate = std::filesystem::path(folder) / name;
            if (isExecutableFile(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        searchPath.remove_prefix(colon + 1);
    }
}

bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether the entry's main group switches it off.
bool switchedOff(std::string_view text)
{
    // A key that does not switch the entry off lets the scan go on, so "Hidden=false" followed by
    // "X-GNOME-Autostart-enabled=false" still counts as off.
    return anyMainGroupEntry(text, [](std::string_view key, std::string_view value) {
        return (key == "Hidden" && value == "true") || (endsWith(key, "-Autostart-enabled") && value == "false");
    });
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path folder, std::string program, std::string searchPath)
    : folder_(std::move(folder))
    , program_(std::move(program))
    , searchPath_(std::move(searchPath))
{
}

std::unique_ptr<XdgAutostartLoginItem> XdgAutostartLoginItem::forThisProgram()
{
    // PATH may be unset, and a std::string must not be built from a null pointer.
    const char* path = std::getenv("PATH");
    const std::string searchPath = path ? path : "";
    std::error_code error;
    // The link names the running binary. If it cannot be read, the bare name is used and left to
    // the lookup at login.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = error ? std::string("bexo") : launchProgram(executable, searchPath);
    return std::make_unique<XdgAutostartLoginItem>(xdg::autostartDirectory(), program, searchPath);
}

std::string XdgAutostartLoginItem::launchProgram(const std::filesystem::path& executable, std::string_view searchPath)
{
    const auto onPath = findOnPath("bexo", searchPath);
    std::error_code error;
    // Compares the files themselves, not their paths, so a /usr/bin/bexo that links to the running
    // binary still gives "bexo". If the comparison fails, the full path is used.
    if (onPath && std::filesystem::equivalent(*onPath, executable, error) && !error) return "bexo";
    return executable.string();
}

bool XdgAutostartLoginItem::mendIfStale()
{
    const FileReadResult read = readFile(path(), kEntryLimit);
    if (read.status != FileReadStatus::read || switchedOff(read.bytes)) return false;
    const auto exec = mainGroupValue(read.bytes, "Exec");
    const auto arguments = exec ? desktopentry::execArguments(*exec) : std::nullopt;
    if (!arguments || arguments->empty()) return false;
    const std::string& runs = arguments->front();
    // A program with a slash is tested as a path, a bare name through the search path. An entry
    // running "/old/build/bexo" is gone once that file is deleted or no longer executable.
    const bool gone = runs.find('/') != std::string::npos ? !isExecutableFile(runs) : !findOnPath(runs, searchPath_);
    // When the entry already names this program, a rewrite would not change what it runs.
    if (!gone || runs == program_) return false;
    const auto text = entryText(program_);
    if (!text) return false;
    return writeFileAtomically(path(), *text, 0644).ok;
}

std::optional<std::string> XdgAutostartLoginItem::entryText(std::string_view program)
{
    const auto exec = desktopentry::execLine(program);
    if (!exec) return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Bexo\n"
           "Comment=Tray timer with Pomodoro sessions\n"
           "Exec="
        + *exec
        + "\n"
          "Icon=app.bexo.Bexo\n"
          "Terminal=false\n"
          "X-GNOME-Autostart-enabled=true\n";
}

bool XdgAutostartLoginItem::isEnabled() const
{
    const FileReadResult read = readFile(path(), kEntryLimit);
    // An entry the desktop cannot read does not start the app either.
    return read.status == FileReadStatus::read && !switchedOff(read.bytes);
}

std::optional<std::string> XdgAutostartLoginItem::registerItem()
{
    // An entry that is on is kept even if it runs another program; replacing a dead one is left to
    // mendIfStale.
    if (isEnabled()) return std::nullopt;
    const auto text = entryText(program_);
    if (!text) return "the program path cannot be written in a desktop entry";
    if (!ensureDirectory(folder_)) return "cannot create " + folder_.string();
    const FileWriteResult written = writeFileAtomically(path(), *text, 0644);
    if (!written.ok) return written.error;
    return std::nullopt;
}

std::optional<std::string> XdgAutostartLoginItem::unregisterItem()
{
    std::error_code error;
    // Does not follow links, so a dangling link at this path is still found and removed.
    const auto status = std::filesystem::symlink_status(path(), error);
    if (error || !std::filesystem::exists(status)) return std::nullopt;
    // A false result without an error means the file vanished after the check above, which is as
    // good as removed.
    if (!std::filesystem::remove(path(), error) && error) return error.message();
    return std::nullopt;
}

} // namespace bexo
