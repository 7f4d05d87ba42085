#pragma once
// The app's sounds, from the sound module (Qt Multimedia, see
// LoadableModule), loaded when a sound is first asked for: after the tray
// icon shows. Without the module nothing plays, `canPlay` is false and
// `missingReason` names the module's file and the loader's error, for the
// notice the user reads when a timer ends silent.

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/SoundLibrary.h"
#include "platform/linux/LoadableModule.h"

namespace bexo {

class ModuleSoundLibrary final : public SoundLibrary {
public:
    // On the process's one sound module.
    explicit ModuleSoundLibrary(std::filesystem::path resourceDir);
    ModuleSoundLibrary(std::filesystem::path resourceDir, std::shared_ptr<LoadableModule> module);
    ~ModuleSoundLibrary() override;

    std::unique_ptr<Sound> bundled(std::string_view baseName) override;
    std::unique_ptr<Sound> system(std::string_view baseName) override;
    std::optional<std::string> bundledPath(std::string_view baseName) const override;
    bool canPlay() const override;
    std::string missingReason() const override;

    // The process's one sound module, loaded by the first library that needs it.
    static std::shared_ptr<LoadableModule> processModule();

private:
    SoundLibrary* library() const;

    std::filesystem::path resourceDir_;
    std::shared_ptr<LoadableModule> module_;
    mutable std::once_flag made_;
    mutable std::unique_ptr<SoundLibrary> library_;
};

} // namespace bexo
