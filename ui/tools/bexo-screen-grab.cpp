// Saves the whole X11 screen as a PNG, and prints the colour of the pixels
// asked for (for the desktop tests under Xvfb):
//   bexo-screen-grab out.png [x,y ...]   prints "x,y #rrggbb" per point

#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1;
    const QImage image = screen->grabWindow(0).toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]))) return 1;
    for (int i = 2; i < argc; ++i) {
        const QStringList xy = QString::fromLocal8Bit(argv[i]).split(',');
        if (xy.size() != 2) return 2;
        const QPoint at(xy[0].toInt(), xy[1].toInt());
        if (!image.rect().contains(at)) return 2;
        std::printf("%d,%d %s\n", at.x(), at.y(), qPrintable(image.pixelColor(at).name()));
    }
    return 0;
}
