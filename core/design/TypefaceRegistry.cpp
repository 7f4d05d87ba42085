/*
 * Finds the font files of the display and text faces on disk and hands them to the injected
 * registrar. `registerFaces` collects both file lists first, then registers them, and remembers
 * only complete success. The mutex guards that flag and is held for the whole attempt.
 */
#include "core/design/TypefaceRegistry.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace bexo {

namespace {

bool isCutOf(const std::filesystem::path& file, std::string_view base)
{
    const std::string ext = file.extension().string();
    if (ext != ".ttf" && ext != ".otf") return false;
    const std::string stem = file.stem().string();
    // The length check comes first, so that indexing the stem at `base.size()` below stays in
    // range.
    if (stem.size() < base.size() || stem.compare(0, base.size(), base) != 0) return false;
    // "Inter" and "Inter-Bold", but not "InterDisplay-Bold".
    return stem.size() == base.size() || stem[base.size()] == '-';
}

std::vector<std::filesystem::path> cutsIn(const std::filesystem::path& folder, std::string_view base)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // A folder that is absent or can't be opened counts as holding no cuts, which lets `faceFiles`
    // move on to the next place.
    if (error) return found;
    for (const auto& entry : it) {
        std::error_code statError;
        if (entry.is_regular_file(statError) && isCutOf(entry.path(), base)) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the registration order repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TypefaceRegistry::TypefaceRegistry(std::filesystem::path resourceDir, Registrar registrar)
    : resourceDir_(std::move(resourceDir))
    , registrar_(std::move(registrar))
{
}

std::vector<std::filesystem::path> TypefaceRegistry::faceFiles(
    const std::filesystem::path& resourceDir, DesignTokens::Face face)
{
    const std::string_view base = DesignTokens::Typeface::resource(face);
    // The shipped tree spells the folder "fonts"; bundles laid out the other
    // way call it "Fonts".
    for (const char* folder : { "fonts", "Fonts" })
        if (auto files = cutsIn(resourceDir / folder, base); !files.empty()) return files;
    return cutsIn(resourceDir, base);
}

bool TypefaceRegistry::registerFiles(const std::vector<std::filesystem::path>& files)
{
    for (const auto& file : files)
        if (registrar_(file) == Outcome::failed) return false;
    return true;
}

bool TypefaceRegistry::registerFaces()
{
    // The registrar runs under this lock, so it must not call back into `registerFaces` or
    // `isRegistered`: the mutex is not recursive.
    std::lock_guard lock(mutex_);
    if (registered_) return true;
    const auto display = faceFiles(resourceDir_, DesignTokens::Face::display);
    const auto text = faceFiles(resourceDir_, DesignTokens::Face::text);
    if (display.empty() || text.empty()) return false;
    if (!registerFiles(display)) return false;
    if (!registerFiles(text)) return false;
    registered_ = true;
    return true;
}

bool TypefaceRegistry::isRegistered() const
{
    std::lock_guard lock(mutex_);
    return registered_;
}

} // namespace bexo
