// Renders the home page states the page set does not hold (sentence
// preview, speech line, "Couldn't read that", "Undo"), light and dark:
//   QT_QPA_PLATFORM=offscreen bexo-home-shots [folder] [en|es]

#include <cstdio>
#include <string>

#include <QApplication>

#include "devtools/shots/gallery/HomeGallery.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/shots/home/en";
    const std::string language = argc > 2 ? argv[2] : "en";
    if (!bexo::HomeGallery::writeAll(folder, language)) {
        std::fprintf(stderr, "could not write the home page pictures into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%s\n", folder.c_str());
    return 0;
}
