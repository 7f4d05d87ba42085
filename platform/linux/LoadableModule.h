#pragma once
// A part of the app that lives in a shared module of its own and is loaded
// with dlopen when it is first needed: Qt Multimedia's sounds and the
// dictation engine (PocketSphinx with its BLAS and LAPACK). Their libraries
// are many, and the dynamic loader maps and relocates every library a
// program links before main runs, so linking them would make the tray icon
// wait for code that rings a timer minutes later.
//
// The module is looked up where the package installs it (the library folder
// beside the program's, `lib/<triplet>/bexo/`), else in this build's own
// module folder. It is loaded once and kept for the whole run. A module
// that is missing, or does not load, gives its reason: the file that was
// looked for and the loader's error, for the text the user reads.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace bexo {

class LoadableModule {
public:
    // `fileName` is the module's file ("bexo-sound.so"), `entry` the
    // function it exports. Nothing is read until `load`.
    LoadableModule(std::string fileName, std::string entry);
    // The same, looked up only in `folders` (tests).
    LoadableModule(std::string fileName, std::string entry, std::vector<std::filesystem::path> folders);

    // The module's entry function, loading it on the first call; none when
    // it cannot be loaded (then `failure` says why). Thread-safe.
    void* load();
    // Why the module is not there: "<path>: <error>". Empty until a load failed.
    std::string failure() const;
    // Whether a load was tried.
    bool tried() const;

    // Where the package puts the modules, relative to the program's prefix.
    static std::filesystem::path installedFolder();
    // The folders looked in, in order.
    std::vector<std::filesystem::path> folders() const { return folders_; }

    template <typename Function> Function* entryAs() { return reinterpret_cast<Function*>(load()); }

private:
    std::string fileName_;
    std::string entry_;
    std::vector<std::filesystem::path> folders_;
    mutable std::mutex lock_;
    bool tried_ = false;
    void* function_ = nullptr;
    std::string failure_;
};

} // namespace bexo
