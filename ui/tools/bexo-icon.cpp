// Writes the app's drawn icon as a PNG: bexo-icon SIZE FILE.
// resources/icons/NotificationIcon.png is its 256-pixel output.

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "ui/shell/AppIcon.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bexo-icon SIZE FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) return 2;
    return bexo::appIconPixmap(size).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
