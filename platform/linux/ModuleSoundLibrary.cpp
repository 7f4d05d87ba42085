/*
 * Forwards sound requests to a library object that the module's entry function makes on first use.
 * The requests and queries all go through library(), so even canPlay or missingReason triggers the
 * load, and a null from it becomes an empty answer.
 */
#include "platform/linux/ModuleSoundLibrary.h"

#include "platform/linux/SoundModuleEntry.h"

namespace bexo {

std::shared_ptr<LoadableModule> ModuleSoundLibrary::processModule()
{
    // A function static is initialised once even when threads race here, so libraries made without
    // a module of their own share one load.
    static const auto module = std::make_shared<LoadableModule>(kSoundModuleFile, kSoundModuleEntry);
    return module;
}

ModuleSoundLibrary::ModuleSoundLibrary(std::filesystem::path resourceDir)
    : ModuleSoundLibrary(std::move(resourceDir), processModule())
{
}

ModuleSoundLibrary::ModuleSoundLibrary(std::filesystem::path resourceDir, std::shared_ptr<LoadableModule> module)
    : resourceDir_(std::move(resourceDir))
    , module_(std::move(module))
{
}

ModuleSoundLibrary::~ModuleSoundLibrary() = default;

SoundLibrary* ModuleSoundLibrary::library() const
{
    // A load that fails uses up the flag too, so library_ then stays null for this object's life.
    std::call_once(made_, [this] {
        if (auto* make = module_->entryAs<SoundModuleEntry>()) library_.reset(make(resourceDir_.c_str()));
    });
    return library_.get();
}

std::unique_ptr<Sound> ModuleSoundLibrary::bundled(std::string_view baseName)
{
    auto* sounds = library();
    return sounds ? sounds->bundled(baseName) : nullptr;
}

std::unique_ptr<Sound> ModuleSoundLibrary::system(std::string_view baseName)
{
    auto* sounds = library();
    return sounds ? sounds->system(baseName) : nullptr;
}

std::optional<std::string> ModuleSoundLibrary::bundledPath(std::string_view baseName) const
{
    auto* sounds = library();
    return sounds ? sounds->bundledPath(baseName) : std::nullopt;
}

bool ModuleSoundLibrary::canPlay() const
{
    auto* sounds = library();
    return sounds && sounds->canPlay();
}

std::string ModuleSoundLibrary::missingReason() const
{
    // library() has to run first: until a load was tried, the failure text is empty.
    return library() ? std::string() : module_->failure();
}

} // namespace bexo
