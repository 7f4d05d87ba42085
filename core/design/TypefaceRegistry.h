#pragma once
// Registers the two shipped faces for the process, once. The files of a face
// are looked for in the resources' "fonts" (or "Fonts") folder, then at the
// resource root; when either face has no file nothing is registered. A failed
// attempt leaves the registry unregistered so the next font request tries
// again.

#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "core/design/DesignTokens.h"

namespace bexo {

class TypefaceRegistry {
public:
    enum class Outcome { registered, alreadyRegistered, failed };
    // Registers one font file with the platform's font database.
    using Registrar = std::function<Outcome(const std::filesystem::path&)>;

    TypefaceRegistry(std::filesystem::path resourceDir, Registrar registrar);

    // Thread-safe; true once both faces are registered, and from then on.
    bool registerFaces();
    bool isRegistered() const;

    // The cuts of a face ("Inter.ttf", "Inter-SemiBold.otf", ...), sorted;
    // from `fonts/` (or `Fonts/`) when it holds any, else from the root;
    // empty when none.
    static std::vector<std::filesystem::path> faceFiles(const std::filesystem::path& resourceDir, DesignTokens::Face face);

private:
    bool registerFiles(const std::vector<std::filesystem::path>& files);

    std::filesystem::path resourceDir_;
    Registrar registrar_;
    mutable std::mutex mutex_;
    bool registered_ = false;
};

} // namespace bexo
