#pragma once
// The login item as an XDG autostart entry: "app.bexo.Bexo.desktop" in the
// user's autostart folder. It is on while the file is there and not switched
// off (Hidden=true, or an "...-Autostart-enabled" key set false). Desktops
// start such entries without asking, so no approval is ever pending.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LoginItemBacking.h"

namespace bexo {

class XdgAutostartLoginItem final : public LoginItemBacking {
public:
    static constexpr std::string_view fileName = "app.bexo.Bexo.desktop";

    // `program` is what the entry runs: a path, or a name looked up in
    // `searchPath` (a PATH value) at login.
    XdgAutostartLoginItem(std::filesystem::path folder, std::string program, std::string searchPath = {});
    // $XDG_CONFIG_HOME/autostart and the running executable, as
    // launchProgram names it for this process's PATH.
    static std::unique_ptr<XdgAutostartLoginItem> forThisProgram();

    // What an entry should run to start `executable`: "bexo" when the first
    // bexo on `searchPath` is that same file (an installed Bexo, which a
    // login finds wherever the package put it), else the absolute path (a
    // build tree, an install outside PATH).
    static std::string launchProgram(const std::filesystem::path& executable, std::string_view searchPath);

    // Rewrites an entry that is on but whose program is gone (a moved or
    // removed build, an uninstalled package) so that it starts this
    // program again. Answers whether it did; an entry that is off, not
    // ours to read, or still runs something is left as it is.
    bool mendIfStale();

    bool isEnabled() const override;
    bool needsApproval() const override { return false; }
    // Writes the entry in one step unless it is on already.
    std::optional<std::string> registerItem() override;
    // Removes the entry when there is one.
    std::optional<std::string> unregisterItem() override;

    std::filesystem::path path() const { return folder_ / fileName; }
    // The entry that starts `program`; none when the path cannot be written
    // in a desktop entry.
    static std::optional<std::string> entryText(std::string_view program);

private:
    std::filesystem::path folder_;
    std::string program_;
    std::string searchPath_;
};

} // namespace bexo
