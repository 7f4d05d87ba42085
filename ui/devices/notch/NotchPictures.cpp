/*
 * Looks for a picture by folder, then by extension, decodes the first file that loads and caches
 * it under its name.
 */
#include "ui/devices/notch/NotchPictures.h"

#include <filesystem>
#include <map>

#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

QImage load(const std::filesystem::path& file)
{
    if (file.extension() == ".svg") {
        QSvgRenderer svg(QString::fromStdString(file.string()));
        if (!svg.isValid()) return {};
        // Drawn large enough for a 160 × 120 frame on a 2× screen.
        QSize size = svg.defaultSize();
        // A square drawing becomes 240 × 240, since the ratio is kept.
        size.scale(320, 240, Qt::KeepAspectRatio);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        return image;
    }
    QImageReader reader(QString::fromStdString(file.string()));
    return reader.read();
}

} // namespace

QImage NotchPictures::image(const std::string& name)
{
    // The map has no lock, so calls must stay on one thread.
    static std::map<std::string, QImage> cache;
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    const std::filesystem::path root = Typefaces::resourceDirectory();
    for (const auto& folder : { root / "Bexo", root, root / "art" }) {
        // The folder counts before the format: a PNG in "Bexo" wins over a WebP in the root.
        for (const char* extension : { ".webp", ".png", ".svg" }) {
            const auto file = folder / (name + extension);
            // With an error code exists() does not throw, and an unreadable path counts as absent.
            std::error_code ignored;
            if (!std::filesystem::exists(file, ignored)) continue;
            QImage image = load(file);
            // A file that does not decode leaves the search running, so the same name in another
            // format can still serve.
            if (image.isNull()) continue;
            cache.emplace(name, image);
            return image;
        }
    }
    return {};
}

} // namespace bexo
