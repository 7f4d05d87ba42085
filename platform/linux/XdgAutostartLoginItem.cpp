#include "platform/linux/XdgAutostartLoginItem.h"

#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/XdgPaths.h"
#include "platform/linux/DesktopEntryExec.h"

namespace bexo {

namespace {

// An autostart entry is a few lines; anything larger is not ours to read.
constexpr std::size_t kEntryLimit = 64 * 1024;

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Whether the entry's main group switches it off.
bool switchedOff(std::string_view text)
{
    bool inMainGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view {} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inMainGroup || equals == std::string_view::npos) continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (key == "Hidden" && value == "true") return true;
        if (endsWith(key, "-Autostart-enabled") && value == "false") return true;
    }
    return false;
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path folder, std::string program)
    : folder_(std::move(folder))
    , program_(std::move(program))
{
}

std::unique_ptr<XdgAutostartLoginItem> XdgAutostartLoginItem::forThisProgram()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) program = "bexo";
    return std::make_unique<XdgAutostartLoginItem>(xdg::autostartDirectory(), program.string());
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
    const auto status = std::filesystem::symlink_status(path(), error);
    if (error || !std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::remove(path(), error) && error) return error.message();
    return std::nullopt;
}

} // namespace bexo
