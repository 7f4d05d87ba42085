#pragma once
// The mascot's pictures by art name, each read from the resources at most
// once per process once it has loaded; a missing or unreadable one is
// looked for again on the next ask. Our art is vector drawings (SVG).

#include <filesystem>
#include <memory>
#include <string_view>

class QSvgRenderer;

namespace bexo {

struct MascotArtLibrary {
    MascotArtLibrary() = delete;

    // None when no readable picture of that name is in the resources' art
    // folder or at their root.
    static std::shared_ptr<QSvgRenderer> image(std::string_view name);

    // For tests: where pictures are looked up (the app's resources when
    // not set), and how many files were read so far.
    static void setResourceDirectory(const std::filesystem::path& directory);
    static int filesRead();
};

} // namespace bexo
