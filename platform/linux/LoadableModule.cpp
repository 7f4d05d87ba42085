/*
 * Finds a shared module's file in an ordered list of folders, opens it and resolves one entry
 * symbol, at most once per object. The first load settles the outcome and stores it; later calls
 * return the stored pointer, which stays null after a failure. The outcome is read and written
 * under one mutex, so a thread that asks while another is loading waits for that load to end.
 */
#include "platform/linux/LoadableModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <system_error>

#include "core/foundation/Log.h"

#ifndef BEXO_INSTALL_MODULEDIR
#define BEXO_INSTALL_MODULEDIR "lib/bexo"
#endif
#ifndef BEXO_BUILD_MODULEDIR
#define BEXO_BUILD_MODULEDIR ""
#endif

namespace bexo {

namespace {

constexpr Log moduleLog("modules");

// The folder of the running program, from the kernel's link.
std::optional<std::filesystem::path> programFolder()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::nullopt;
    return program.parent_path();
}

std::vector<std::filesystem::path> standardFolders()
{
    // The order is the priority, since load takes the first folder that has the file. With the
    // default folder, /usr/bin/bexo gives /usr/bin, then /usr, then /usr/lib/bexo.
    std::vector<std::filesystem::path> folders;
    // bin/bexo -> lib/<triplet>/bexo/ of the same prefix.
    if (const auto bin = programFolder()) folders.push_back(bin->parent_path() / LoadableModule::installedFolder());
    if (*BEXO_BUILD_MODULEDIR) folders.emplace_back(BEXO_BUILD_MODULEDIR);
    return folders;
}

} // namespace

LoadableModule::LoadableModule(std::string fileName, std::string entry)
    : LoadableModule(std::move(fileName), std::move(entry), standardFolders())
{
}

LoadableModule::LoadableModule(std::string fileName, std::string entry, std::vector<std::filesystem::path> folders)
    : fileName_(std::move(fileName))
    , entry_(std::move(entry))
    , folders_(std::move(folders))
{
}

std::filesystem::path LoadableModule::installedFolder() { return BEXO_INSTALL_MODULEDIR; }

void* LoadableModule::load()
{
    std::lock_guard hold(lock_);
    if (tried_) return function_;
    // Set before the search, so a failure is final too: a file that appears later is not picked up
    // by this object.
    tried_ = true;
    std::optional<std::filesystem::path> found;
    for (const auto& folder : folders_) {
        std::error_code error;
        // The error_code form makes a folder that is missing or cannot be read count as "not here"
        // instead of throwing.
        if (std::filesystem::is_regular_file(folder / fileName_, error)) {
            found = folder / fileName_;
            break;
        }
    }
    if (!found) {
        // Only the first folder is named, as the place where the file was expected most.
        const auto expected = folders_.empty() ? std::filesystem::path(fileName_) : folders_.front() / fileName_;
        failure_ = expected.string() + ": no such file";
        moduleLog.error("module not found: " + failure_);
        return nullptr;
    }
    // Every symbol is bound now, so a module that does not fit fails here
    // rather than at its first call.
    void* handle = dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        failure_ = error ? std::string(error) : found->string() + ": cannot be loaded";
        moduleLog.error("module not loaded: " + failure_);
        return nullptr;
    }
    // Clears any older loader error, so that the text read after dlsym belongs to this lookup.
    dlerror();
    function_ = dlsym(handle, entry_.c_str());
    if (!function_) {
        const char* error = dlerror();
        failure_ = error ? std::string(error) : found->string() + ": no " + entry_;
        moduleLog.error("module entry missing: " + failure_);
        return nullptr;
    }
    moduleLog.info("loaded " + found->string());
    return function_;
}

std::string LoadableModule::failure() const
{
    std::lock_guard hold(lock_);
    return failure_;
}

bool LoadableModule::tried() const
{
    std::lock_guard hold(lock_);
    return tried_;
}

} // namespace bexo
