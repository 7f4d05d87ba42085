/*
 * Renders named SVG symbols as tinted square images and keeps them in memory. Drawing asks for an
 * image at the painter's pixel ratio; a new combination of name, pixel size, weight and colour
 * takes the file's text, rewrites its stroke width, renders it and recolours each pixel. One mutex
 * guards both the text and the image cache.
 */
#include "ui/design/Icons.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// Stroke width on the 24-unit grid for each weight; the files say 2.
double strokeWidth(DesignTokens::Weight weight)
{
    using W = DesignTokens::Weight;
    switch (weight) {
    case W::ultraLight:
    case W::thin:
        return 1.2;
    case W::light:
        return 1.5;
    case W::regular:
        return 1.8;
    case W::medium:
        return 2.0;
    case W::semibold:
        return 2.2;
    case W::bold:
        return 2.6;
    case W::heavy:
    case W::black:
        return 2.9;
    }
    // Reached only by a value outside the enumerators above; it draws like medium.
    return 2.0;
}

QString iconPath(std::string_view name)
{
    const auto dir = Typefaces::resourceDirectory() / "icons";
    return QString::fromStdString((dir / (std::string(name) + ".svg")).string());
}

// Only names of the set's own form reach the file system.
bool plausibleName(std::string_view name)
{
    if (name.empty() || name.size() > 64) return false;
    // With no slash allowed and no dot in front, a name cannot lead out of the icons folder.
    // "chevron.right" passes, "../x" does not.
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')) return false;
    return name.front() != '.';
}

// Not recursive: source() expects the caller to hold it and must not lock it again.
std::mutex cacheMutex;
// Source text per name (empty when there is no such file).
std::map<std::string, QByteArray, std::less<>> sources;
std::map<std::tuple<std::string, int, int, QRgb>, QImage> images;

QByteArray source(std::string_view name)
{
    if (auto it = sources.find(name); it != sources.end()) return it->second;
    QByteArray text;
    if (plausibleName(name)) {
        QFile file(iconPath(name));
        if (file.open(QIODevice::ReadOnly)) text = file.readAll();
    }
    // Misses are stored as well, so a name is looked up on disk once and a file added later is not
    // noticed.
    sources.emplace(std::string(name), text);
    return text;
}

} // namespace

bool Icons::has(std::string_view name)
{
    std::lock_guard lock(cacheMutex);
    return !source(name).isEmpty();
}

qreal Icons::side(qreal pointSize)
{
    // Rounded up to a whole unit: 13 points give 16.25, so 17, which is 34 pixels at a ratio of 2.
    return std::ceil(pointSize * 1.25);
}

QImage Icons::image(
    std::string_view name, qreal pointSize, DesignTokens::Weight weight, const QColor& color, qreal devicePixelRatio)
{
    std::lock_guard lock(cacheMutex);
    const int pixels = std::max(1, int(std::lround(side(pointSize) * devicePixelRatio)));
    const auto key = std::make_tuple(std::string(name), pixels, int(weight), color.rgba());
    if (auto it = images.find(key); it != images.end()) return it->second;

    QByteArray text = source(name);
    if (text.isEmpty()) return {};
    const QString width = QString::number(strokeWidth(weight), 'f', 2);
    // Matches this exact text only; a stroke written with another width keeps it at every weight.
    text.replace("stroke-width=\"2\"", ("stroke-width=\"" + width + "\"").toUtf8());
    QSvgRenderer renderer(text);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, pixels, pixels));
    }
    // Black is the symbol, white details (the mark inside a filled circle)
    // are cut out of it: coverage is alpha less whiteness; the colour asked
    // for replaces the drawing's.
    const QRgb premultiplied = qPremultiply(color.rgba());
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Red stands for whiteness, as the drawing is black and white. Opaque black gives 255
            // - 0 = 255, opaque white 255 - 255 = 0. Premultiplied half-clear white gives 128 -
            // 128 = 0 too.
            const int coverage = std::max(0, qAlpha(line[x]) - qRed(line[x]));
            // All four channels shrink by the same share, which keeps the pixel validly
            // premultiplied.
            line[x] = qRgba(qRed(premultiplied) * coverage / 255, qGreen(premultiplied) * coverage / 255,
                qBlue(premultiplied) * coverage / 255, qAlpha(premultiplied) * coverage / 255);
        }
    }
    image.setDevicePixelRatio(devicePixelRatio);
    // Emptied whole rather than by age. Images already handed out stay valid, since QImage shares
    // its data by reference count.
    if (images.size() > 512) images.clear();
    images.emplace(key, image);
    return image;
}

void Icons::draw(QPainter& painter, const QRectF& rect, std::string_view name, qreal pointSize,
    DesignTokens::Weight weight, const QColor& color)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QImage img = image(name, pointSize, weight, color, dpr);
    if (img.isNull()) return;
    const qreal s = side(pointSize);
    painter.drawImage(QRectF(rect.center().x() - s / 2, rect.center().y() - s / 2, s, s), img);
}

} // namespace bexo
