/*
 * Builds a column of captioned duration editors, each on its own card, and paints it into one
 * image per appearance. render() gives the page its appearance, lets addField() fill the column,
 * then shows the page without putting it on the screen and runs the event loop for a while before
 * painting. writeAll() calls render() once for light and once for dark and saves the results.
 * Since widgets are created, a QApplication has to exist first.
 */
#include "devtools/shots/gallery/FieldGallery.h"

#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/controls/KitLabel.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/field/DurationEditor.h"
#include "ui/field/DurationTextField.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;

constexpr int kWidth = 340;

class Page : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), ThemeColors::color(S::paper, this));
    }
};

// A card the field sits on, as the live card draws it.
class Card : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::roundedRect(rect(), 18), ThemeColors::color(S::paperCard, this));
    }
};

// The settings come in by value, so one set can serve several fields while each call fills in its
// own text and colour. The returned editor belongs to its card, and the card to the page, so
// callers must not delete it.
DurationEditor* addField(QVBoxLayout* column, QWidget* page, const char* caption, const std::string& text,
    DurationEditorSettings settings, int height, int sidePadding = 0)
{
    column->addWidget(new KitLabel(caption,
        { .font = DesignTokens::Fonts::label(11),
            .color = S::inkMuted,
            .singleLine = true,
            .padding = QMargins(0, 8, 0, 0) },
        page));
    auto* card = new Card(page);
    card->setFixedHeight(height);
    auto* inside = new QVBoxLayout(card);
    inside->setContentsMargins(sidePadding, 0, sidePadding, 0);
    settings.initial = text;
    // The ink colour is looked up here, once, for the page's appearance. That is why render() sets
    // the appearance before it adds the first field.
    settings.color = ThemeColors::color(S::ink, page);
    auto* editor = new DurationEditor(std::move(settings), card);
    inside->addWidget(editor);
    column->addWidget(card);
    return editor;
}

} // namespace

QImage FieldGallery::render(Appearance appearance, qreal devicePixelRatio)
{
    auto page = std::make_unique<Page>();
    ThemeColors::setAppearance(page.get(), appearance);
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(6);
    DurationEditorSettings length;
    length.size = 34;
    DurationEditorSettings sentence;
    sentence.sentences = true;
    DurationEditorSettings clock;
    clock.size = 44;
    clock.bareFace = true;
    addField(column, page.get(), "Empty", "", length, 64);
    addField(column, page.get(), "A length", "25", length, 64);
    addField(column, page.get(), "A bare clock", "1:30:00", clock, 64, 16);
    addField(column, page.get(), "A sentence", "tea 3 and pasta 11", sentence, 64);
    addField(column, page.get(), "A long sentence, stepped down",
        "tea 3 and pasta 11 then rice 12 and eggs 6 then soup 20", sentence, 64);
    // A refused length as reduced motion shows it: outlined, not shaken.
    auto* refused = addField(column, page.get(), "Refused, with reduced motion", "abc", length, 64);
    // The flag goes on before reject(), so it already holds when the refusal is drawn.
    DrawPreferences::setFlag(refused, DrawPreferences::Flag::reduceMotion, true);
    refused->reject();
    page->setFixedWidth(kWidth);
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    // The width is fixed at 340 by now, so adjusting the size settles the height from the column's
    // contents.
    page->adjustSize();
    // Let the size fades run out and the fields take focus and settle.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 250) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The image is sized in pixels, 340 points at a ratio of 2 giving 680. Setting the same ratio
    // on it keeps painting in points; without that the page would fill just the top left quarter.
    QImage image(page->size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    page->render(&image);
    return image;
}

bool FieldGallery::writeAll(const std::filesystem::path& folder, qreal devicePixelRatio)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool ok = true;
    // The image is rendered and saved before `ok` is looked at, so the dark one is still tried
    // when the light one failed.
    for (auto [appearance, name] :
        { std::pair { Appearance::light, "field-light.png" }, std::pair { Appearance::dark, "field-dark.png" } })
        ok = render(appearance, devicePixelRatio).save(QString::fromStdString((folder / name).string())) && ok;
    return ok;
}

} // namespace bexo
