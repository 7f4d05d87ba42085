// Renders the toast card, one-line and two-line, light and dark, English and
// Spanish, and with increased contrast, to one PNG for looking at it:
//   QT_QPA_PLATFORM=offscreen bexo-toast-sheet [file.png]

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/keepawake/KeepAwakeWords.h"
#include "app/services/ToastController.h"
#include "app/toast/PanelToastController.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/toast/ToastWindow.h"

namespace {

using namespace bexo;

// Language and mode choose the words, contrast chooses how they are drawn, and each row becomes
// one light and one dark card side by side.
struct Row {
    TextLanguage language;
    KeepAwakeMode mode;
    bool contrast;
};

// The height is measured for this text at the toast's fixed width, after appearance and contrast
// are set on the window. Only the size from placement is used; the position it works out is
// dropped.
QImage renderToast(const KeepAwakeWords::Copy& copy, Appearance appearance, bool contrast)
{
    ToastModel model;
    model.title = copy.title;
    model.detail = copy.detail;
    ToastWindow window(model);
    ThemeColors::setAppearance(&window, appearance);
    DrawPreferences::setFlag(&window, DrawPreferences::Flag::increasedContrast, contrast);
    const ToastRect frame = PanelToastController::placement(
        { 0, 0, ToastController::kWidth, 400 }, window.measuredHeight(model, ToastController::kWidth));
    window.resize(int(frame.width), int(frame.height));
    window.setProgress(1);
    // Twice the pixels at a ratio of 2 keep the logical size: a 300 by 60 card becomes 600 by 120
    // pixels and still draws as 300 by 60.
    QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels. Clearing it to transparent lets the sheet's backdrop
    // show wherever the window paints nothing, and DrawChildren alone leaves out the window's own
    // background.
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("build/shots/toast.png");
    const std::vector<Row> rows {
        { TextLanguage::english, KeepAwakeMode::untilOff, false },
        { TextLanguage::english, KeepAwakeMode::off, false },
        { TextLanguage::english, KeepAwakeMode::whileTimer, false },
        { TextLanguage::spanish, KeepAwakeMode::timedOption1, false },
        { TextLanguage::spanish, KeepAwakeMode::off, false },
        { TextLanguage::english, KeepAwakeMode::off, true },
    };
    constexpr int margin = 24;
    std::vector<std::vector<QImage>> cells;
    int height = margin;
    for (const Row& row : rows) {
        // toastCopy is given no language, so the current one has to be set before the words are
        // fetched.
        TextTables::setCurrentLanguage(row.language);
        const auto copy = KeepAwakeWords::toastCopy(row.mode, 60);
        cells.push_back({ renderToast(copy, Appearance::light, row.contrast),
            renderToast(copy, Appearance::dark, row.contrast) });
        // The light card's height stands for the pair, and the drawing loop below steps by the
        // same sum. Cards of 60 and 80 give 24 + 60 + 24 + 80 + 24 = 212.
        height += int(cells.back()[0].deviceIndependentSize().height()) + margin;
    }
    const int width = margin * 3 + int(ToastController::kWidth) * 2;
    QImage sheet(QSize(width, height) * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(2);
    QPainter painter(&sheet);
    // Desktop-like backdrops, lighter under the light card, darker under the dark one.
    painter.fillRect(QRectF(0, 0, width / 2.0, height), QColor(0x8A, 0x95, 0xA5));
    painter.fillRect(QRectF(width / 2.0, 0, width / 2.0, height), QColor(0x30, 0x36, 0x40));
    int y = margin;
    for (const auto& pair : cells) {
        painter.drawImage(QPointF(margin, y), pair[0]);
        painter.drawImage(QPointF(margin * 2 + ToastController::kWidth, y), pair[1]);
        y += int(pair[0].deviceIndependentSize().height()) + margin;
    }
    // Ended by hand, because the painter would otherwise still be active on the sheet while it is
    // saved.
    painter.end();
    // QImage::save does not create folders, so a path whose folder is missing ends here with
    // status 1.
    if (!sheet.save(file)) {
        std::fprintf(stderr, "could not write %s\n", file.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", file.toLocal8Bit().constData());
    return 0;
}
