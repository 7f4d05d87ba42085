/*
 * Loads SVG pictures by name and shares one renderer per name through a process-wide cache. A
 * lookup tries the cache, then finds a file in the set directory or the app's resources, and
 * stores the renderer only once it has parsed.
 */
#include "ui/cards/MascotArtLibrary.h"

#include <map>
#include <optional>
#include <string>

#include <QSvgRenderer>

#include "core/mascot/MascotArtFile.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

struct ArtCache {
    std::map<std::string, std::shared_ptr<QSvgRenderer>, std::less<>> images;
    std::optional<std::filesystem::path> directory;
    int filesRead = 0;
};

// Only touched from the main thread's view updates.
ArtCache& cache()
{
    static ArtCache shared;
    return shared;
}

} // namespace

std::shared_ptr<QSvgRenderer> MascotArtLibrary::image(std::string_view name)
{
    ArtCache& art = cache();
    if (const auto found = art.images.find(name); found != art.images.end()) return found->second;
    const auto directory = art.directory ? *art.directory : Typefaces::resourceDirectory();
    const auto file = MascotArtFile::url(directory, name, "svg");
    if (!file) return nullptr;
    // Counted before parsing, so a file that fails to load raises the count at each ask.
    ++art.filesRead;
    auto renderer = std::make_shared<QSvgRenderer>(QString::fromStdString(file->string()));
    if (!renderer->isValid()) return nullptr;
    art.images.emplace(std::string(name), renderer);
    return renderer;
}

void MascotArtLibrary::setResourceDirectory(const std::filesystem::path& directory)
{
    // Cached renderers stay, so a name loaded earlier still comes from the previous directory.
    cache().directory = directory;
}

int MascotArtLibrary::filesRead()
{
    return cache().filesRead;
}

} // namespace bexo
