// Renders every control of the kit in every state, light and dark, to PNGs
// for looking at them:
//   QT_QPA_PLATFORM=offscreen bexo-controls-gallery [folder] [--parts N]
// With --parts each image is also written cut into N pieces, top to bottom
// ("controls-light-1.png", ...), for viewers that shrink tall images.

#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>

#include "devtools/shots/gallery/ControlsGallery.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::filesystem::path folder = "build/shots/controls";
    int parts = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--parts") == 0 && i + 1 < argc)
            parts = std::max(0, std::atoi(argv[++i]));
        else
            folder = argv[i];
    }
    if (!bexo::ControlsGallery::writeAll(folder)) {
        std::fprintf(stderr, "could not write the gallery into %s\n", folder.c_str());
        return 1;
    }
    for (auto [appearance, name] : { std::pair { bexo::Appearance::light, "controls-light" },
             std::pair { bexo::Appearance::dark, "controls-dark" } }) {
        if (parts <= 0) break;
        const QImage image = bexo::ControlsGallery::render(appearance);
        const int step = (image.height() + parts - 1) / parts;
        for (int p = 0; p < parts; ++p) {
            const QImage piece = image.copy(0, p * step, image.width(), std::min(step, image.height() - p * step));
            const auto file = folder / (std::string(name) + "-" + std::to_string(p + 1) + ".png");
            piece.save(QString::fromStdString(file.string()));
        }
    }
    std::printf("%s\n", folder.c_str());
    return 0;
}
