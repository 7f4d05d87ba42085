// Renders the timer cards in every state, light and dark, to PNGs:
//   QT_QPA_PLATFORM=offscreen bexo-cards-shots [folder] [en|es]

#include <cstdio>
#include <string>

#include <QApplication>

#include "devtools/shots/gallery/CardsGallery.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/shots/cards/en";
    const std::string language = argc > 2 ? argv[2] : "en";
    if (!bexo::CardsGallery::writeAll(folder, language)) {
        std::fprintf(stderr, "could not write the card pictures into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%s\n", folder.c_str());
    return 0;
}
