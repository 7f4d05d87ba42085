// Renders the water row, the drink menu and the park views, light and dark,
// for looking at them:
//   bexo-water-shots <directory> <language>
// writes water-rows-, water-menu- and park-<language>[-dark].png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include "core/journal/center/JournalCenter.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "ui/journal/ParkThought.h"
#include "ui/journal/ParkedThoughtsView.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"
#include "ui/water/DrinkMenu.h"
#include "ui/water/WaterRowView.h"

using namespace bexo;

namespace {

// The popover's width inside its 12-point margins.
constexpr int kPopoverContent = 336;

// The colour is looked up through the parent and fixed in the label's palette at this moment, so
// the appearance has to be chosen before the caption is built.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Typefaces::font(DesignTokens::Fonts::caption(10)));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, ThemeColors::color(DesignTokens::Swatches::inkMuted, parent));
    label->setPalette(colours);
    return label;
}

// The layout is installed on the widget and owned by it. The sheet builders fetch it back with a
// static_cast to QVBoxLayout, so the layout type here must not change without them.
std::unique_ptr<QWidget> column()
{
    auto sheet = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(sheet.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    return sheet;
}

// The region half of the locale is what selects the unit: "es" gives es_US for ounces and es_ES
// for millilitres. A language other than "es" gets the English pair.
std::string localeOf(const std::string& language, bool ounces)
{
    if (ounces) return language == "es" ? "es_US" : "en_US";
    return language == "es" ? "es_ES" : "en_GB";
}

// Rows under, at and over the goal, in millilitres and ounces, each at three widths.
std::unique_ptr<QWidget> rowsSheet(const std::string& language, std::vector<ShotModel>& keep)
{
    auto sheet = column();
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    struct State {
        const char* name;
        int milliliters;
        bool bottle;
    };
    // The goal is set to 8 below, and the names place 2000 exactly on it, with 1250 short of it
    // and 2600 past it. Only the middle state also gets a bottle of its own as the default drink.
    const State states[] = { { "under", 1250, false }, { "at", 2000, true }, { "over", 2600, false } };
    for (const bool ounces : { false, true }) {
        for (const State& s : states) {
            // Two units by three states make six models, each shared by the three rows of
            // different width.
            ShotModel shot = ShotModel::make("bexo.water.row." + language);
            shot.model->water().setGoal(8);
            if (s.bottle) {
                const Drink flask { Uuid::random(), language == "es" ? "Botella de acero" : "Steel water flask",
                    750 };
                // The list is set first because the default is chosen by the id of a drink in it.
                shot.model->water().setDrinks({ flask });
                shot.model->water().setDefaultDrink(flask.id);
            }
            shot.model->water().logDrink(s.milliliters);
            layout->addWidget(caption(QString("%1 %2").arg(ounces ? "oz" : "ml", s.name), sheet.get()));
            // The popover's content width, then just too narrow for the
            // word, then just too narrow for the bar.
            for (const WaterRowLayout fit :
                { WaterRowLayout::wordAndBar, WaterRowLayout::barOnly, WaterRowLayout::compact }) {
                // The row is built before its width is known, since the row itself is asked how
                // much room each layout needs.
                auto* row = new WaterRowView(shot.model, localeOf(language, ounces), sheet.get());
                // Each narrower case is one less than the layout before it needs. If the word and
                // bar need 300 and the bar alone needs 200, the three widths are 336, 299 and 199.
                const int width = fit == WaterRowLayout::wordAndBar ? kPopoverContent
                    : fit == WaterRowLayout::barOnly                ? row->widthFor(WaterRowLayout::wordAndBar) - 1
                                                                    : row->widthFor(WaterRowLayout::barOnly) - 1;
                // A layout that needs more than the popover offers is held to the content width: a
                // need of 350 gives 349, which is cut to 336.
                row->setFixedWidth(std::min(width, kPopoverContent));
                // Without the alignment the layout would centre a fixed-width row in the wider
                // column.
                layout->addWidget(row, 0, Qt::AlignLeft);
            }
            // The rows are drawn only after this function returns, so the shot moves to the
            // caller's list to keep its model alive until then.
            keep.push_back(std::move(shot));
        }
    }
    return sheet;
}

// The menu with the bottle's submenu open beside it, drawn side by side.
std::optional<std::string> menuPng(const std::string& language, Appearance appearance)
{
    WaterLog log = WaterLog::fresh("1970-01-01");
    log.volumeUnit = "ml";
    log.drinks = std::vector<Drink> { { Uuid::random(), language == "es" ? "Botella" : "Flask", 750 },
        { Uuid::random(), "", 1000 }, { Uuid::random(), "Mug", 300 } };
    // The callback does nothing because no item is ever chosen here.
    const auto items = drinkItems(log, localeOf(language, false), TextTables::currentLanguage(), [](int) {});
    std::unique_ptr<QMenu> menu(DrinkMenu::make(items));
    // The menu is grabbed without being popped up first, so its style and size are settled by
    // hand.
    menu->ensurePolished();
    menu->adjustSize();
    // Relies on the second action carrying the submenu. Index 1 is used again for the highlight
    // and for the submenu's position, so a change in the order of the drinks must be followed in
    // all three places.
    QMenu* sub = menu->actions().at(1)->menu();
    sub->ensurePolished();
    sub->adjustSize();
    menu->setActiveAction(menu->actions().at(1));
    const QPixmap main = menu->grab();
    const QPixmap side = sub->grab();
    const int gap = 2;
    QWidget canvas;
    // The outer 24 is the 12-point margin on both sides, and the inner 24 leaves room for the
    // submenu to sit lower than the menu. A 200 by 150 menu and a 120 by 100 submenu give 346 by
    // 174.
    canvas.setFixedSize(main.width() + gap + side.width() + 24, std::max(main.height(), side.height() + 24) + 24);
    ThemeColors::setAppearance(&canvas, appearance);
    QImage image(canvas.size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(ThemeColors::color(DesignTokens::Swatches::paper, appearance));
    {
        QPainter painter(&image);
        painter.drawPixmap(12, 12, main);
        // The submenu's top edge lines up with the top of the item that opens it.
        painter.drawPixmap(12 + main.width() + gap, 12 + menu->actionGeometry(menu->actions().at(1)).top(), side);
    }
    // Encoded in memory, because the caller passes the bytes on to the shot output. A failed
    // encoding comes back as nullopt and is reported there.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    return bytes.toStdString();
}

// The chip, the open field, the confirmation and a list of two thoughts.
std::unique_ptr<QWidget> parkSheet(const std::string& language, std::vector<ShotModel>& keep)
{
    auto sheet = column();
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    ShotModel shot = ShotModel::make("bexo.park." + language, true);
    shot.model->intention = language == "es" ? "Escribir el informe" : "Write the report";
    shot.model->startPomodoro();
    const TimerModel::Slot slot = shot.model->focused();

    layout->addWidget(new ParkThought(shot.model, slot, sheet.get()));
    // The second comes up open with a sample.
    const StillPicture open { .parkedThought = language == "es" ? "Llamar al banco" : "Call the bank about the card" };
    // The sample is attached to the sheet only while the second view is built. Null is attached
    // before the third is made, as that one is opened and filled by hand.
    StillPicture::attach(sheet.get(), &open);
    layout->addWidget(new ParkThought(shot.model, slot, sheet.get()));
    StillPicture::attach(sheet.get(), nullptr);
    auto* parked = new ParkThought(shot.model, slot, sheet.get());
    // The same steps a user would take, in the same order: open, type, park. The text has to be in
    // the field before park is called.
    parked->openField();
    parked->field()->setText(language == "es" ? "Escribir a Sara sobre el viernes" : "Email Sam about Friday");
    parked->park();
    layout->addWidget(parked);

    // The second thought goes straight into the journal, dated 3600 seconds before the model's
    // clock, so no ParkThought view takes part in it.
    shot.model->journal().park(language == "es" ? "Comprar leche" : "Buy milk", std::nullopt,
        shot.model->clock().now() - 3600, shot.model->calendar());
    layout->addWidget(new ParkedThoughtsView(shot.model->journal(), shot.model->clock(), sheet.get()));
    keep.push_back(std::move(shot));
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-water-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    const QLocale locale(QString::fromStdString(language));
    for (const bool dark : { false, true }) {
        const Appearance appearance = dark ? Appearance::dark : Appearance::light;
        // Forced before any widget is built, since captions fix their colour when they are made.
        // The second pass builds everything again for dark.
        ThemeColors::forceAppearance(appearance);
        const std::string suffix = "-" + language + (dark ? "-dark" : "") + ".png";
        // Declared outside write, so the models outlive each frame: a frame and its widgets are
        // gone when write returns, the models when the pass ends.
        std::vector<ShotModel> keep;
        const auto write = [&](std::unique_ptr<QWidget> content, int width, const std::string& name) {
            ShotFrame frame(std::move(content), width, appearance, locale);
            frame.settle();
            const auto png = ShotImage::png(frame, 2, true);
            // A failed shot is recorded and skipped, so the remaining pictures are still tried and
            // the exit status tells of it at the end.
            if (!png) {
                output.failure("SHOT FAILED " + name + suffix);
                return;
            }
            output.writeFileOrFrame(directory / (name + suffix), *png);
        };
        // 360 is the popover's content of 336 plus the column's margin of 12 on each side.
        write(rowsSheet(language, keep), 360, "water-rows");
        write(parkSheet(language, keep), 360, "park");
        if (const auto png = menuPng(language, appearance)) {
            output.writeFileOrFrame(directory / ("water-menu" + suffix), *png);
        } else {
            output.failure("SHOT FAILED water-menu" + suffix);
        }
    }
    return output.failures() > 0 ? 1 : 0;
}
