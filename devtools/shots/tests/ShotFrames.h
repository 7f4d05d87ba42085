#pragma once
// Reads the image frames a screenshot run printed, strictly: a header line
// "SHOTB64 " + name, base64 with no line breaks, then "\nSHOTB64END\n".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QSize>

#include "core/foundation/Base64.h"

namespace bexo::testing {

struct ShotFrameRead {
    std::string name;
    QSize pixels; // empty when the PNG did not decode
};

// None when the text holds anything but well-formed frames.
inline std::optional<std::vector<ShotFrameRead>> readShotFrames(std::string_view text)
{
    std::vector<ShotFrameRead> frames;
    constexpr std::string_view header = "SHOTB64 ";
    constexpr std::string_view end = "\nSHOTB64END\n";
    while (!text.empty()) {
        if (!text.starts_with(header)) return std::nullopt;
        const auto lineEnd = text.find('\n');
        if (lineEnd == std::string_view::npos) return std::nullopt;
        ShotFrameRead frame { std::string(text.substr(header.size(), lineEnd - header.size())), {} };
        text.remove_prefix(lineEnd + 1);
        const auto close = text.find(end);
        if (close == std::string_view::npos) return std::nullopt;
        const auto bytes = base64Decode(text.substr(0, close));
        if (!bytes) return std::nullopt;
        const QImage image = QImage::fromData(bytes->data(), static_cast<int>(bytes->size()), "PNG");
        if (!image.isNull()) frame.pixels = image.size();
        frames.push_back(frame);
        text.remove_prefix(close + end.size());
    }
    return frames;
}

} // namespace bexo::testing
