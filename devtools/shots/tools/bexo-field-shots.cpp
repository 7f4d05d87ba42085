// Renders the duration field in its looks, light and dark, to PNGs:
//   QT_QPA_PLATFORM=offscreen bexo-field-shots [folder]

#include <cstdio>

#include <QApplication>

#include "devtools/shots/gallery/FieldGallery.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/shots/field";
    if (!bexo::FieldGallery::writeAll(folder)) {
        std::fprintf(stderr, "could not write the field pictures into %s\n", folder.c_str());
        return 1;
    }
    std::printf("%s\n", folder.c_str());
    return 0;
}
