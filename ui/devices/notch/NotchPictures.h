#pragma once
// The notch's mascot pictures by name, from the "Bexo" folder of the
// resources, else the resources' root, else the cards' "art" folder: WebP,
// PNG or SVG. Each is decoded
// once and kept for the run; a miss is not remembered, so a later call
// looks again.

#include <string>

#include <QImage>

namespace bexo {

struct NotchPictures {
    NotchPictures() = delete;

    // A null image when there is no such picture.
    static QImage image(const std::string& name);
};

} // namespace bexo
