#include "ui/cards/BexoArt.h"

#include <map>
#include <optional>
#include <string>

#include <QSvgRenderer>

#include "core/mascot/BexoArtFile.h"
#include "ui/design/SoftTypeface.h"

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

std::shared_ptr<QSvgRenderer> BexoArt::image(std::string_view name)
{
    ArtCache& art = cache();
    if (const auto found = art.images.find(name); found != art.images.end()) return found->second;
    const auto directory = art.directory ? *art.directory : SoftTypeface::resourceDirectory();
    const auto file = BexoArtFile::url(directory, name, "svg");
    if (!file) return nullptr;
    ++art.filesRead;
    auto renderer = std::make_shared<QSvgRenderer>(QString::fromStdString(file->string()));
    if (!renderer->isValid()) return nullptr;
    art.images.emplace(std::string(name), renderer);
    return renderer;
}

void BexoArt::setResourceDirectory(const std::filesystem::path& directory)
{
    cache().directory = directory;
}

int BexoArt::filesRead()
{
    return cache().filesRead;
}

} // namespace bexo
