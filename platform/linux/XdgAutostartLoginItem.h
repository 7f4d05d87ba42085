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

    XdgAutostartLoginItem(std::filesystem::path folder, std::string program);
    // $XDG_CONFIG_HOME/autostart and the running executable.
    static std::unique_ptr<XdgAutostartLoginItem> forThisProgram();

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
};

} // namespace bexo
